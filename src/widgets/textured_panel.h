// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

namespace peldo {

// The rectangles that tiling a `bitmap`-sized picture over `area` fills, row by row from the top-left corner.
// Each tile shows the picture's top-left part at its own size, cut at the right and bottom edges of `area`.
std::vector<QRect> tileRectangles(const QRect& area, const QSize& bitmap);

// Tiles `bitmap` over `area` of a painter, never stretched.
void TileBitmap(const QRect& area, QPainter& canvas, const QImage& bitmap);

// A picture of `size` made from a framed `tile`: its corners (`border` pixels square) as they are, its edges
// stretched along their length and its middle over the rest. A frame of even lines and a gradient in the middle
// look the same at any size.
QImage framedTexture(const QImage& tile, const QSize& size, int border);

// A panel whose face is covered by a repeated picture, inside its 1-pixel raised bevel.
class MessagePanel : public QFrame {
public:
    explicit MessagePanel(QWidget* parent = nullptr);

    // The texture; one given by setTextureSource() is made here on first use.
    const QImage& Texture() const;
    // Takes a copy; it shows from the next painting on.
    void setTexture(const QImage& texture)
    {
        m_texture = texture;
        m_makeTexture = nullptr;
    }
    // The texture is made by `make` when first painted or asked for, not before: a panel that is hidden until
    // a game ends costs nothing at start.
    void setTextureSource(std::function<QImage()> make)
    {
        m_texture = QImage();
        m_makeTexture = std::move(make);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QImage m_texture;
    mutable std::function<QImage()> m_makeTexture;
};

} // namespace peldo
