// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/letterbox.h"

#include <algorithm>
#include <cmath>

namespace peldo {

QPointF Letterbox::toLogical(const QPointF& screen) const
{
    return (screen - QPointF(target.topLeft())) / scale;
}

QPointF Letterbox::toScreen(const QPointF& logical) const
{
    return logical * scale + QPointF(target.topLeft());
}

Letterbox fitLetterbox(const QSize& logical, const QSize& screen)
{
    Letterbox box;
    if (logical.isEmpty() || screen.isEmpty())
        return box;
    box.scale = std::min(double(screen.width()) / logical.width(), double(screen.height()) / logical.height());
    // The bar on the constrained axis is zero; rounding the scaled size keeps the other axis inside the screen.
    const int width = std::min(screen.width(), int(std::lround(logical.width() * box.scale)));
    const int height = std::min(screen.height(), int(std::lround(logical.height() * box.scale)));
    box.target = QRect((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    return box;
}

int boardFactor(double scale, double devicePixelRatio)
{
    return int(std::clamp(std::lround(scale * devicePixelRatio), 1L, 3L));
}

} // namespace peldo
