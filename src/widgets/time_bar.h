// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProgressBar>

namespace peldo {

// A vertical time bar, optionally inside a border of the button-face colour. A position outside the range
// shows as the nearest end, as the desktop's bars do. A new position repaints the bar only when it changes
// the bar's pixels: with more steps than the bar has pixels, most steps show nothing new.
class TimeBar : public QProgressBar {
public:
    TimeBar(int minimum, int maximum, int position, int border, QWidget* parent = nullptr);

    void setPosition(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBar(QPainter& painter) const;
    // The bar as it paints itself now.
    QImage picture() const;

    int m_border;
};

} // namespace peldo
