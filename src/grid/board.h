// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QImage>
#include <QRect>

namespace peldo {

inline constexpr int kBoardWidth = 1000;
inline constexpr int kBoardHeight = 750;

// The board `Ecran`: a 1000 x 750 picture with one current brush, pen and font.
// Colours are 0x00BBGGRR values.
class Board {
public:
    Board();

    const QImage& image() const { return m_image; }

    void setBrushColor(int color) { m_brush = color; }
    int brushColor() const { return m_brush; }
    void setPenColor(int color) { m_pen = color; }
    void setFont(const QFont& font) { m_font = font; }
    void setFontColor(int color) { m_fontColor = color; }

    // Text with its top-left corner at (x, y), on an opaque box of the brush colour.
    void drawText(int x, int y, QByteArrayView text);
    // Filled with the brush, outlined with the pen; right and bottom edges excluded.
    void rectangle(const QRect& cell);
    void ellipse(const QRect& cell);
    // Surface fill: when (x, y) has exactly `color`, that pixel and every same-coloured pixel joined to it
    // take the brush colour; otherwise nothing changes.
    void floodFill(int x, int y, int color);
    // The picture becomes a copy of `background` at its own size.
    void reset(const QImage& background);

private:
    QImage m_image;
    int m_brush = 0xFFFFFF;
    int m_pen = 0;
    int m_fontColor = 0;
    QFont m_font;
};

// 0x00BBGGRR to a Qt colour and back.
QColor toQColor(int bgr);
int toBgr(QRgb rgb);

} // namespace peldo
