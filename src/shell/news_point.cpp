// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/news_point.h"

namespace peldo {

NewsSpot::NewsSpot(QWidget* parent) : QWidget(parent)
{
    // A focusable object for the screen reader, never reached by Tab nor by the mouse.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

NewsPoint::NewsPoint(QWidget& board) : m_spots{new NewsSpot(&board), new NewsSpot(&board)}
{
    m_spots[0]->setObjectName(QStringLiteral("news1"));
    m_spots[1]->setObjectName(QStringLiteral("news2"));
    // Side by side: a screen reader takes two objects of one role, one name and one place for the same one,
    // and would say nothing of a piece of news told twice in a row.
    m_spots[0]->setGeometry(0, 0, 1, 1);
    m_spots[1]->setGeometry(1, 0, 1, 1);
}

void NewsPoint::say(const QString& text)
{
    m_current = 1 - m_current;
    NewsSpot* spot = m_spots[m_current];
    spot->setText(text);
    spot->setFocus(Qt::OtherFocusReason);
}

} // namespace peldo
