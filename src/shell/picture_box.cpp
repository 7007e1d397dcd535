// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace peldo {

void PictureBox::setPicture(const QImage& picture)
{
    m_own = picture;
    m_shown = &m_own;
    update();
}

void PictureBox::showLive(const QImage& picture)
{
    m_shown = &picture;
    // The own picture is never shown again: its memory goes back now.
    m_own = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), *m_shown, event->rect());
}

} // namespace peldo
