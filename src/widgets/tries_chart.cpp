// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tries_chart.h"

#include <QPainter>

#include <algorithm>

namespace peldo {
namespace {

constexpr int kNumberWidth = 18; // the bar's number, left of it
constexpr int kGap = 4;          // between two bars
constexpr int kStub = 24;        // the shortest bar: room for its count

} // namespace

TriesChart::TriesChart(QWidget* parent) : QWidget(parent) {}

void TriesChart::setCounts(const std::vector<int>& counts, int highlighted)
{
    m_counts = counts;
    m_highlighted = highlighted;
    update();
}

void TriesChart::setColors(const QColor& bar, const QColor& highlight, const QColor& label)
{
    m_bar = bar;
    m_highlight = highlight;
    m_label = label;
    update();
}

QRect TriesChart::barRect(int index) const
{
    const int n = int(m_counts.size());
    if (index < 0 || index >= n)
        return {};
    // Bars share the height left after the gaps, at least one pixel each: 200 pixels and 6 counts
    // leave 180, so each bar is 30 high and bar i starts at i*34.
    const int height = std::max(1, (this->height() - kGap * (n - 1)) / n);
    // The largest is at least 1, so all-zero counts draw every bar as a stub instead of dividing
    // by zero.
    const int largest = std::max(1, *std::max_element(m_counts.begin(), m_counts.end()));
    const int room = width() - kNumberWidth - kStub;
    // Negative counts draw as zero, and the product is widened to 64 bits before dividing; with
    // width 242 the room is 200, so counts 3 and 6 give lengths 124 and 224.
    const int length = kStub + int(qint64(room) * std::max(0, m_counts[std::size_t(index)]) / largest);
    return QRect(kNumberWidth, index * (height + kGap), length, height);
}

void TriesChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    for (int i = 0; i < int(m_counts.size()); ++i) {
        const QRect bar = barRect(i);
        // The highlight counts from 1 while i counts from 0, so 0 matches no bar.
        const bool highlighted = i + 1 == m_highlighted;
        painter.setPen(m_label);
        painter.drawText(QRect(0, bar.top(), kNumberWidth - 4, bar.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(i + 1));
        painter.fillRect(bar, highlighted ? m_highlight : m_bar);
        painter.setPen(highlighted ? QColor(0, 0, 0) : QColor(255, 255, 255));
        // The count sits 6 pixels inside the bar's right end, black on the highlighted bar and
        // white on the others.
        painter.drawText(bar.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(m_counts[std::size_t(i)]));
    }
}

} // namespace peldo
