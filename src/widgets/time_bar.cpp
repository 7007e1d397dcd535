// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/time_bar.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionProgressBar>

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

// std::clamp needs its lower bound no higher than its upper, so an inverted range is treated as
// its minimum alone; with range 0..100, a position of 150 pins to 100.
void TimeBar::setPosition(int position)
{
    // QProgressBar ignores a value outside its range instead of pinning it.
    const int pinned = std::clamp(position, minimum(), std::max(minimum(), maximum()));
    if (pinned == value())
        return;
    // A hidden bar takes no picture and asks for no repaint; it paints from its value when it is
    // next shown.
    const bool shown = isVisible();
    const QImage before = shown ? picture() : QImage();
    // QProgressBar repaints at once by its own estimate of a change; the two pictures decide here.
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setValue(pinned);
    // The earlier state is put back rather than cleared, so a bar whose updates were already held
    // stays held.
    setAttribute(Qt::WA_UpdatesDisabled, held);
    if (shown && picture() != before)
        update();
}

// Both picture() and paintEvent() paint through here, so the compared pictures match what the
// screen shows.
void TimeBar::paintBar(QPainter& painter) const
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (m_border > 0) {
        painter.fillRect(rect(), palette().button());
        // With a 20×100 bar and border 2, the button face fills it all and the style draws the bar
        // in the 16×96 rectangle at 2,2.
        option.rect = rect().adjusted(m_border, m_border, -m_border, -m_border);
    }
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

QImage TimeBar::picture() const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels the style leaves untouched stay transparent in both pictures, so they never count as
    // a change.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBar(painter);
    return image;
}

void TimeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBar(painter);
}

} // namespace peldo
