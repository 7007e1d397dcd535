// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/pixel_routines.h"

#include <algorithm>
#include <cmath>

namespace peldo {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// The columns of one row that an ellipse inscribed in `cell` covers; empty when left > right.
struct Span {
    int left = 0;
    int right = -1;
    bool contains(int x) const { return x >= left && x <= right; }
};

Span ellipseSpan(const QRect& cell, int y)
{
    // Pixel centres inside the ellipse whose extreme pixels are the cell's edge pixels.
    const double a = cell.width() / 2.0;
    const double b = cell.height() / 2.0;
    const double cx = cell.left() + (cell.width() - 1) / 2.0;
    const double cy = cell.top() + (cell.height() - 1) / 2.0;
    const double dy = (y - cy) / b;
    if (y < cell.top() || y > cell.bottom() || dy * dy > 1.0)
        return {};
    const double half = a * std::sqrt(1.0 - dy * dy);
    return {int(std::ceil(cx - half)), int(std::floor(cx + half))};
}

QRgb* row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

} // namespace

void paintFramedRect(QImage& image, const QRect& cell, QRgb fill, QRgb pen, int penWidth)
{
    const QRect visible = cell & image.rect();
    if (visible.isEmpty())
        return;
    const QRect inner = cell.adjusted(penWidth, penWidth, -penWidth, -penWidth);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        QRgb* line = row(image, y);
        const bool edgeRow = y < inner.top() || y > inner.bottom();
        for (int x = visible.left(); x <= visible.right(); ++x)
            line[x] = (edgeRow || x < inner.left() || x > inner.right()) ? pen : fill;
    }
}

void paintPixelEllipse(QImage& image, const QRect& cell, QRgb fill, QRgb pen)
{
    const QRect visible = cell & image.rect();
    if (visible.isEmpty())
        return;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const Span here = ellipseSpan(cell, y);
        const Span above = ellipseSpan(cell, y - 1);
        const Span below = ellipseSpan(cell, y + 1);
        QRgb* line = row(image, y);
        for (int x = std::max(here.left, visible.left()); x <= std::min(here.right, visible.right()); ++x) {
            // The outline: covered pixels with an uncovered neighbour, a closed 8-connected ring.
            const bool inner =
                here.contains(x - 1) && here.contains(x + 1) && above.contains(x) && below.contains(x);
            line[x] = inner ? fill : pen;
        }
    }
}

bool floodFillImage(QImage& image, QPoint seed, QRgb target, QRgb fill, std::vector<QPoint>& stack)
{
    if (!image.rect().contains(seed))
        return false;
    target &= kRgbMask;
    if ((fill & kRgbMask) == target)
        return false; // the region would only be painted over with its own colour
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    auto matches = [target](QRgb pixel) { return (pixel & kRgbMask) == target; };
    if (!matches(bits[seed.y() * stride + seed.x()]))
        return false;

    // Scanline fill: paint a whole run of the row, then queue one seed per run of the rows above and below.
    stack.clear();
    stack.push_back(seed);
    while (!stack.empty()) {
        const QPoint at = stack.back();
        stack.pop_back();
        QRgb* line = bits + at.y() * stride;
        if (!matches(line[at.x()]))
            continue;
        int left = at.x();
        int right = at.x();
        while (left > 0 && matches(line[left - 1]))
            --left;
        while (right < width - 1 && matches(line[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            line[i] = fill;
        for (const int ny : {at.y() - 1, at.y() + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            const QRgb* next = bits + ny * stride;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool m = matches(next[i]);
                if (m && !inRun)
                    stack.push_back(QPoint(i, ny));
                inRun = m;
            }
        }
    }
    return true;
}

} // namespace peldo
