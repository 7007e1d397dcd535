// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace peldo {

// Horizontal bars, one per count, numbered from 1 on the left; each bar is as long as its count's share of the
// largest (a short stub for none) and shows the count at its end. One bar may stand out in another colour.
class TriesChart : public QWidget {
public:
    explicit TriesChart(QWidget* parent = nullptr);

    // `highlighted` counts from 1; 0 for none.
    void setCounts(const std::vector<int>& counts, int highlighted);
    const std::vector<int>& counts() const { return m_counts; }
    int highlighted() const { return m_highlighted; }

    void setColors(const QColor& bar, const QColor& highlight, const QColor& label);
    // Where bar `index` (from 0) is drawn.
    QRect barRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_counts;
    int m_highlighted = 0;
    QColor m_bar{0, 0, 128};
    QColor m_highlight{255, 0, 0};
    QColor m_label{0, 0, 0};
};

} // namespace peldo
