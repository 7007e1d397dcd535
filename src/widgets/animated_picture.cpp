// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/animated_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace peldo {

void AnimatedPicture::play(const QString& fileName)
{
    m_movie.stop();
    m_movie.disconnect(this);
    // Only the GIF reader is loaded, whatever the name ends with.
    m_movie.setFormat("gif");
    m_movie.setFileName(fileName);
    m_movie.setCacheMode(QMovie::CacheAll);
    connect(&m_movie, &QMovie::frameChanged, this, [this] { update(); });
    // Plays for ever, whatever loop count the file holds.
    connect(&m_movie, &QMovie::finished, this, [this] { m_movie.start(); });
    m_movie.start();
}

void AnimatedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_movie.currentPixmap());
}

void AnimatedPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}

} // namespace peldo
