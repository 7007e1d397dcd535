// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace peldo {

void PictureBox::setPicture(const QImage& picture)
{
    m_own = picture;
    m_shown = &m_own;
    m_sharp = nullptr;
    update();
}

void PictureBox::showLive(const QImage& picture, const QImage* sharp)
{
    m_shown = &picture;
    m_sharp = sharp;
    // The own picture is never shown again: its memory goes back now.
    m_own = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_sharp && !m_sharp->isNull() && !m_shown->isNull()) {
        // The sharp picture into the same pixels: on a screen at its factor, one of its pixels per device pixel.
        // It covers what the control shows of the picture, at a whole factor.
        const QRect covered(QPoint(0, 0), m_shown->size().boundedTo(size()));
        const int k = m_sharp->width() / std::max(covered.width(), 1);
        const QRect area = event->rect() & covered;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(area), *m_sharp,
                          QRectF(area.x() * k, area.y() * k, area.width() * k, area.height() * k));
        return;
    }
    painter.drawImage(event->rect().topLeft(), *m_shown, event->rect());
}

} // namespace peldo
