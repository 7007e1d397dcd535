// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

namespace peldo {

// The board's hand-written pixel routines, over any 32-bit RGB picture. Colours are opaque QRgb values;
// every routine is clipped to the picture.

// `cell` filled with `fill` and outlined `penWidth` pixels wide with `pen`, inside its own pixels.
void paintFramedRect(QImage& image, const QRect& cell, QRgb fill, QRgb pen, int penWidth = 1);

// The ellipse inscribed in `cell`'s pixels, filled with `fill` and ringed one pixel wide with `pen`: the
// pixels whose centres lie inside it, the ring being those with an uncovered four-neighbour (closed,
// eight-connected). Not smoothed: its edge pixels have exactly `pen` or the colour below.
void paintPixelEllipse(QImage& image, const QRect& cell, QRgb fill, QRgb pen);

// Surface fill: when `seed` has exactly the colour `target`, that pixel and every pixel of that colour
// joined to it take `fill` (four-connected). Returns whether anything was painted. `stack` is scratch
// space, kept by the caller so that a fill allocates nothing once it has grown.
bool floodFillImage(QImage& image, QPoint seed, QRgb target, QRgb fill, std::vector<QPoint>& stack);

} // namespace peldo
