// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/textured_panel.h"

#include <QPainter>

#include <algorithm>

namespace peldo {

std::vector<QRect> tileRectangles(const QRect& area, const QSize& bitmap)
{
    std::vector<QRect> tiles;
    // A bitmap with no width or height gives no tiles, as the column loop could not advance.
    if (bitmap.width() <= 0 || bitmap.height() <= 0)
        return tiles;
    // Right and bottom as exclusive edges.
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    for (int y = area.top(); y < bottom;) {
        int w = bitmap.width();
        int h = bitmap.height();
        // Each row starts at the full bitmap width; only its last tile is cut. For an area 100
        // wide and a bitmap 40 wide, the tiles start at x 0, 40 and 80, with widths 40, 40 and 20.
        for (int x = area.left(); x < right; x += w) {
            w = std::min(w, right - x);
            h = std::min(h, bottom - y);
            tiles.emplace_back(x, y, w, h);
        }
        // The row's height, already cut at the bottom edge, moves y to the next row.
        y += h;
    }
    return tiles;
}

void TileBitmap(const QRect& area, QPainter& canvas, const QImage& bitmap)
{
    for (const QRect& tile : tileRectangles(area, bitmap.size()))
        canvas.drawImage(tile.topLeft(), bitmap, QRect(QPoint(0, 0), tile.size()));
}

QImage framedTexture(const QImage& tile, const QSize& size, int border)
{
    // A tile or target too small to hold two borders and a middle comes back unchanged.
    if (tile.isNull() || tile.width() <= 2 * border || tile.height() <= 2 * border || size.width() <= 2 * border ||
        size.height() <= 2 * border)
        return tile;
    QImage framed(size, QImage::Format_RGB32);
    QPainter painter(&framed);
    // Stretched edges and middle repeat pixels rather than blending them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int tw = tile.width(), th = tile.height();
    const int w = size.width(), h = size.height();
    const int b = border;
    // Columns and rows of the tile and of the picture: the border, the middle, the border.
    const int fromX[] = {0, b, tw - b}, fromW[] = {b, tw - 2 * b, b};
    const int fromY[] = {0, b, th - b}, fromH[] = {b, th - 2 * b, b};
    // For a 32-pixel tile, a 4-pixel border and a 100-pixel width, the middle column goes from 24
    // pixels of the tile to 92 pixels of the picture.
    const int toX[] = {0, b, w - b}, toW[] = {b, w - 2 * b, b};
    const int toY[] = {0, b, h - b}, toH[] = {b, h - 2 * b, b};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(QRect(toX[column], toY[row], toW[column], toH[row]), tile,
                              QRect(fromX[column], fromY[row], fromW[column], fromH[row]));
    return framed;
}

MessagePanel::MessagePanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(200, 200);
}

const QImage& MessagePanel::Texture() const
{
    // The source is called once, then dropped, so later calls return the stored texture; both
    // members are mutable so that this const accessor can do it.
    if (m_makeTexture) {
        m_texture = m_makeTexture();
        m_makeTexture = nullptr;
    }
    return m_texture;
}

void MessagePanel::paintEvent(QPaintEvent* event)
{
    // The frame and the button-coloured background are painted first; the texture then covers the
    // face.
    QFrame::paintEvent(event);
    const QImage& texture = Texture();
    if (texture.isNull())
        return;
    QPainter painter(this);
    // Replaces the face, leaving the 1-pixel bevel around it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The area is inset by one pixel on every side, so the bevel stays visible.
    TileBitmap(QRect(1, 1, width() - 2, height() - 2), painter, texture);
}

} // namespace peldo
