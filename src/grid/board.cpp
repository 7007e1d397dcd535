// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/board.h"

#include "grid/colours.h"
#include "words/code_page.h"

#include <QPainter>

#include <cmath>

namespace peldo {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

QRgb opaque(int bgr) { return toQColor(bgr).rgb(); }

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

} // namespace

Board::Board() = default;

// Made black at the first use: until the first grid, the window shows the start picture, not the board.
const QImage& Board::image() const
{
    if (m_image.isNull()) {
        m_image = QImage(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
        m_image.fill(Qt::black);
    }
    return m_image;
}

QImage& Board::canvas()
{
    image();
    return m_image;
}

int Board::colorAt(int x, int y) const
{
    if (!image().rect().contains(x, y))
        return -1;
    return toBgr(image().pixel(x, y));
}

void Board::setFont(const QFont& font)
{
    m_font = font;
    m_metrics.reset();
}

const QFontMetrics& Board::metrics() const
{
    if (!m_metrics) {
        image();
        m_metrics.emplace(m_font, &m_image);
    }
    return *m_metrics;
}

QRect Board::textBox(int x, int y, QByteArrayView text) const
{
    const QFontMetrics& fm = metrics();
    return QRect(x, y, fm.horizontalAdvance(decodeCp1252(text)), fm.height());
}

void Board::drawText(int x, int y, QByteArrayView text)
{
    if (text.isEmpty())
        return;
    const QString glyphs = decodeCp1252(text);
    const QFontMetrics& fm = metrics();
    const QRect box(x, y, fm.horizontalAdvance(glyphs), fm.height());
    QPainter painter(&canvas());
    painter.fillRect(box, toQColor(m_brush));
    // A glyph wider than its advance ("W") would leave marks beside the box that no fill could reach.
    painter.setClipRect(box);
    painter.setFont(m_font);
    painter.setPen(toQColor(m_lightOnNavy && m_brush == kNavy ? kLightLetter : m_fontColor));
    painter.drawText(x, y + fm.ascent(), glyphs);
}

void Board::rectangle(const QRect& cell)
{
    const QRect visible = cell & canvas().rect();
    if (visible.isEmpty())
        return;
    const QRgb fill = opaque(m_brush);
    const QRgb pen = opaque(m_pen);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas().scanLine(y));
        const bool edgeRow = y == cell.top() || y == cell.bottom();
        for (int x = visible.left(); x <= visible.right(); ++x)
            line[x] = (edgeRow || x == cell.left() || x == cell.right()) ? pen : fill;
    }
}

void Board::ellipse(const QRect& cell)
{
    const QRect visible = cell & canvas().rect();
    if (visible.isEmpty())
        return;
    const QRgb fill = opaque(m_brush);
    const QRgb pen = opaque(m_pen);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const Span row = ellipseSpan(cell, y);
        const Span above = ellipseSpan(cell, y - 1);
        const Span below = ellipseSpan(cell, y + 1);
        auto* line = reinterpret_cast<QRgb*>(canvas().scanLine(y));
        for (int x = std::max(row.left, visible.left()); x <= std::min(row.right, visible.right()); ++x) {
            // The outline: covered pixels with an uncovered neighbour, a closed 8-connected ring.
            const bool inner = row.contains(x - 1) && row.contains(x + 1) && above.contains(x) && below.contains(x);
            line[x] = inner ? fill : pen;
        }
    }
}

void Board::floodFill(int x, int y, int color)
{
    if (!canvas().rect().contains(x, y))
        return;
    const QRgb target = opaque(color) & kRgbMask;
    const QRgb fill = opaque(m_brush);
    if ((fill & kRgbMask) == target)
        return; // the region would only be painted over with its own colour
    const int width = canvas().width();
    const int height = canvas().height();
    const qsizetype stride = canvas().bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* bits = reinterpret_cast<QRgb*>(canvas().bits());
    auto matches = [target](QRgb pixel) { return (pixel & kRgbMask) == target; };
    if (!matches(bits[y * stride + x]))
        return;

    // Scanline fill: paint a whole run of the row, then queue one seed per run of the rows above and below.
    m_fillStack.clear();
    m_fillStack.push_back(QPoint(x, y));
    while (!m_fillStack.empty()) {
        const QPoint seed = m_fillStack.back();
        m_fillStack.pop_back();
        QRgb* line = bits + seed.y() * stride;
        if (!matches(line[seed.x()]))
            continue;
        int left = seed.x();
        int right = seed.x();
        while (left > 0 && matches(line[left - 1]))
            --left;
        while (right < width - 1 && matches(line[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            line[i] = fill;
        for (const int ny : {seed.y() - 1, seed.y() + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            const QRgb* next = bits + ny * stride;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool m = matches(next[i]);
                if (m && !inRun)
                    m_fillStack.push_back(QPoint(i, ny));
                inRun = m;
            }
        }
    }
}

void Board::reset(const QImage& background)
{
    m_image = background.convertToFormat(QImage::Format_RGB32);
    m_metrics.reset();
}

QFont boardFont(const QString& family, int points, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QColor toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int toBgr(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

} // namespace peldo
