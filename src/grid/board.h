// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/geometry.h"
#include "grid/paint_step.h"

#include <QByteArrayView>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace peldo {

// The light letter on navy: white but for its last bit, so that the fill that finishes a revealed cell, which
// replaces pure white only, never reaches into a letter that touches the edge of its box.
inline constexpr int kLightLetter = 0xFEFEFE;

// The board `boardPicture`: a 1000 x 750 picture with one current brush, pen and font.
// Colours are 0x00BBGGRR values.
//
// For a large screen it also keeps a sharp picture, `factor` times the size, painted with the same geometry
// scaled. It remembers the painting steps since the last reset, so that a new factor redraws the sharp
// picture as if it had been painted at that factor from the start.
class Board {
public:
    Board();

    const QImage& image() const;
    // The colour of one pixel, or -1 outside the picture.
    int colorAt(int x, int y) const;

    void setBrushColor(int color) { m_brush = color; }
    int brushColor() const { return m_brush; }
    void setPenColor(int color) { m_pen = color; }
    void setFont(const QFont& font);
    const QFont& font() const { return m_font; }
    void setFontColor(int color) { m_fontColor = color; }
    int fontColor() const { return m_fontColor; }
    // Letters drawn on a navy box take a light colour instead of the font colour; the font colour itself,
    // and every other letter, stay as they are. Off by default.
    void setLightLettersOnNavy(bool on) { m_lightOnNavy = on; }

    // Text with its top-left corner at (x, y), on an opaque box of the brush colour that covers the text's
    // advance width and the font's full line height. Nothing is painted outside that box.
    void drawText(int x, int y, QByteArrayView text);
    void drawText(QPoint at, QByteArrayView text) { drawText(at.x(), at.y(), text); }
    // The box drawText(x, y, text) paints.
    QRect textBox(int x, int y, QByteArrayView text) const;
    // Filled with the brush, outlined 1 pixel wide with the pen. QRect's right() and bottom() are the last
    // pixels painted: the right and bottom edges of a Windows-style rectangle are excluded.
    void rectangle(const QRect& cell);
    // The ellipse inscribed in the same pixels.
    void ellipse(const QRect& cell);
    // Surface fill: when (x, y) has exactly `color`, that pixel and every same-coloured pixel joined to it
    // take the brush colour (four-connected); otherwise nothing changes.
    void floodFill(int x, int y, int color);
    void floodFill(QPoint seed, int color) { floodFill(seed.x(), seed.y(), color); }
    // The picture becomes a copy of `background` at its own size.
    void reset(const QImage& background);

    // The sharp picture's factor, 1 to 3 (others are brought into that range). At 1 there is no sharp
    // picture; a larger factor paints one at once, from the background scaled smoothly and the steps so far.
    void setSharpFactor(int factor);
    int sharpFactor() const { return m_sharp.factor(); }
    // The picture at sharpFactor() times the size; a null image at factor 1.
    const QImage& sharpImage() const { return m_sharp.image(); }
    // How many painting steps the board keeps for the next factor (those hidden by later ones are dropped).
    std::size_t rememberedSteps() const { return m_steps.size(); }

private:
    const QFontMetrics& metrics() const;
    QImage& canvas();
    // Paints `step` on both pictures and remembers it.
    void paint(PaintStep step);
    void remember(PaintStep step);
    void repaintSharp();

    mutable ScaledCanvas m_plain{1}; // black until the first reset, made at the first use
    ScaledCanvas m_sharp{1};
    QImage m_background;             // as the last reset gave it
    std::vector<PaintStep> m_steps;  // since the last reset
    std::size_t m_sinceFill = 0;     // the steps after the last fill, which no fill has read
    int m_brush = 0xFFFFFF;
    int m_pen = 0;
    int m_fontColor = 0;
    bool m_lightOnNavy = false;
    QFont m_font;
    mutable std::optional<QFontMetrics> m_metrics;
};

// A board font of `points` at 96 pixels per inch, whatever the screen's resolution. When `family` is
// missing, the metric-compatible Liberation Mono stands in (for "courier new": same advance and height).
QFont boardFont(const QString& family, int points, bool bold);

// 0x00BBGGRR to a Qt colour and back.
QColor toQColor(int bgr);
int toBgr(QRgb rgb);

} // namespace peldo
