// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/time_bar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>

namespace peldo {

TimeBar::TimeBar(int minimum, int maximum, int position, int border, QWidget* parent)
    : QProgressBar(parent), m_border(border)
{
    setOrientation(Qt::Vertical);
    setTextVisible(false);
    setRange(minimum, maximum);
    setPosition(position);
}

void TimeBar::setPosition(int position)
{
    // QProgressBar ignores a value outside its range instead of pinning it.
    setValue(std::clamp(position, minimum(), std::max(minimum(), maximum())));
}

void TimeBar::paintEvent(QPaintEvent* event)
{
    if (m_border <= 0) {
        QProgressBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.fillRect(rect(), palette().button());
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.rect = rect().adjusted(m_border, m_border, -m_border, -m_border);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

} // namespace peldo
