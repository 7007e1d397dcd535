// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

namespace peldo {

// Where a fixed logical layout lands on a screen: scaled uniformly to fit, centred, black bars around.
struct Letterbox {
    double scale = 1.0;
    QRect target; // screen pixels covered by the layout

    // A screen position back to layout coordinates (outside the layout when it hits a bar).
    QPointF toLogical(const QPointF& screen) const;
    QPointF toScreen(const QPointF& logical) const;
};

// The largest uniform scale of `logical` that fits `screen`. The offsets are whole pixels, so a screen of
// the layout's own size gives scale 1 at (0, 0), pixel for pixel.
Letterbox fitLetterbox(const QSize& logical, const QSize& screen);

// The factor at which the board is painted when the layout is shown at `scale` on a screen of
// `devicePixelRatio` device pixels per pixel: the nearest whole number, 1 to 3. Exactly 1 below 1.5.
int boardFactor(double scale, double devicePixelRatio);

} // namespace peldo
