// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace peldo {

// One painting operation of the board, with the colours it used, so that it can be painted again on a
// picture `factor` times the board's size. Colours are opaque QRgb values.
struct PaintStep {
    enum class Kind { Rectangle, Ellipse, Text, Fill };

    Kind kind = Kind::Rectangle;
    QRect area;      // the cell of a rectangle or ellipse; the opaque box of a text
    QPoint seed;     // a fill's seed
    QRgb fill = 0;   // the brush
    QRgb ink = 0;    // the outline, the glyphs, or the colour a fill replaces
    QFont font;      // a text's font at the board's size
    int ascent = 0;  // ... and its ascent there
    QString text;

    // Whether the step paints over every pixel of its area, whatever was there.
    bool opaque() const { return kind == Kind::Rectangle || kind == Kind::Text; }
};

// A picture `factor` (1 to 3) times the board's size, and what painting steps on it needs kept.
class ScaledCanvas {
public:
    explicit ScaledCanvas(int factor = 1) : m_factor(factor) {}

    int factor() const { return m_factor; }
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

    // At factor 1 the step is painted as the board's routines always painted it. At a larger factor the
    // geometry is scaled: rectangles at `factor` times their cell with a `factor`-pixel outline, ellipses
    // smoothed, inscribed in the scaled cell with a `factor`-pixel ring, text in a font `factor` times the
    // size, clipped to its scaled box, and fills seeded at the centre of the seed's block.
    // Returns whether anything was painted (a fill whose seed has another colour paints nothing).
    bool paint(const PaintStep& step);

private:
    QRect scaled(const QRect& r) const;
    void paintText(const PaintStep& step);

    int m_factor;
    QImage m_image;
    std::vector<QPoint> m_fillStack; // kept between fills: no allocation per reveal tick
    QFont m_scaledFont;              // the last text's font at this factor, and its ascent
    QFont m_scaledFrom;
    bool m_scaledKnown = false;
    int m_scaledAscent = 0;
};

} // namespace peldo
