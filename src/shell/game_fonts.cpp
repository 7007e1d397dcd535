// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_fonts.h"

#include <QStringList>

namespace peldo {
namespace {

struct FontSpec {
    FontRole role;
    const char* first; // the stand-in that ships with the game's packages
    const char* fallback;
    int pixels;
    QFont::Weight weight;
};

// The wide bitmap sans has no metric twin; Liberation Sans Bold keeps every caption within its control.
// DejaVu Sans Bold is the heaviest face at hand for the black one.
constexpr FontSpec kFonts[] = {
    {FontRole::Window, "Liberation Sans", "Arial", 11, QFont::Bold},
    {FontRole::WindowRegular, "Liberation Sans", "Arial", 11, QFont::Normal},
    {FontRole::CourierBold13, "Liberation Mono", "Courier New", 13, QFont::Bold},
    {FontRole::Courier12, "Liberation Mono", "Courier New", 12, QFont::Normal},
    {FontRole::ArialBold12, "Liberation Sans", "Arial", 12, QFont::Bold},
    {FontRole::ArialBlack13, "DejaVu Sans", "Arial Black", 13, QFont::Black},
};

} // namespace

QFont gameFont(FontRole role)
{
    for (const FontSpec& spec : kFonts)
        if (spec.role == role) {
            QFont font;
            font.setFamilies({QString::fromLatin1(spec.first), QString::fromLatin1(spec.fallback)});
            font.setPixelSize(spec.pixels);
            font.setWeight(spec.weight);
            return font;
        }
    return QFont();
}

} // namespace peldo
