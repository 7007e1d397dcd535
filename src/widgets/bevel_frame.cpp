// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bevel_frame.h"

#include <QColor>
#include <QPainter>

namespace peldo {

void drawBevelFrame(QPainter& painter, const QRectF& r, bool sunken)
{
    const QColor white(255, 255, 255);
    const QColor topLeft = sunken ? QColor(128, 128, 128) : white;
    const QColor bottomRight = sunken ? white : QColor(64, 64, 64);
    // Top and left are painted first and bottom and right over them. So the top-right and
    // bottom-left corner pixels take the bottom-right colour, and the top-left pixel keeps the
    // top-left colour.
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRectF(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), bottomRight);
    painter.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), bottomRight);
}

} // namespace peldo
