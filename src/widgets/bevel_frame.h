// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;

namespace peldo {

// The 1-pixel frame of the game's buttons and of the letter keyboard's keys, on the edge pixels of `r`.
// Raised: white along the top and left, dark grey (64) along the bottom and right. Sunken, while held:
// mid grey (128) along the top and left, white along the bottom and right.
void drawBevelFrame(QPainter& painter, const QRectF& r, bool sunken);

} // namespace peldo
