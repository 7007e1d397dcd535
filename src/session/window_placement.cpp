// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/window_placement.h"

#include "session/settings.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace peldo {
namespace {

// "x,y,width,height", stored as one text.
std::optional<QRect> parseGeometry(const QString& text)
{
    // Exactly four comma-separated fields are required, each trimmed and read in base 10: "10, 20,
    // 800, 600" parses, while "10,20,800" or a field such as "8x0" gives nothing.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool fits(const QRect& frame, const QList<QRect>& screens)
{
    // Undersized frames are refused first; otherwise a frame passes only if some screen wholly
    // contains it without being equal to it, so an empty screen list refuses every frame.
    if (frame.width() < kMinWindowWidth || frame.height() < kMinWindowHeight)
        return false;
    // A whole screen is the full-screen window's geometry, which earlier versions could keep by mistake: a
    // frame around it would run off the screen.
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QRect& screen) { return screen.contains(frame) && frame != screen; });
}

} // namespace

WindowPlacement readWindowPlacement(const SettingsStore& store, const QList<QRect>& screens)
{
    WindowPlacement placement;
    // Only a stored whole number changes the flag, any non-zero value meaning full screen; missing
    // or non-numeric text keeps the default of true.
    if (const std::optional<QString> text = storedText(store, kSettingFullScreen)) {
        bool isNumber = false;
        const int number = text->trimmed().toInt(&isNumber, 10);
        if (isNumber)
            placement.fullScreen = number != 0;
    }
    if (const std::optional<QString> text = storedText(store, kSettingWindow)) {
        const std::optional<QRect> frame = parseGeometry(*text);
        // A geometry that fails to parse or to fit leaves framed null, which stands for the
        // default centred window.
        if (frame && fits(*frame, screens))
            placement.framed = *frame;
    }
    return placement;
}

void writeWindowPlacement(SettingsStore& store, const WindowPlacement& placement)
{
    store.setText(QLatin1String(kSettingFullScreen), placement.fullScreen ? QStringLiteral("1") : QStringLiteral("0"));
    if (placement.framed.isNull())
        return;
    const QRect& f = placement.framed;
    // Fields are written in the same x, y, width, height order that parseGeometry reads back.
    store.setText(QLatin1String(kSettingWindow),
                  QStringLiteral("%1,%2,%3,%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()));
}

} // namespace peldo
