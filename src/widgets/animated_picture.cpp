// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/animated_picture.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace peldo {

void AnimatedPicture::play(const QString& fileName)
{
    m_movie.stop();
    m_movie.disconnect(this);
    // Only the GIF reader is loaded, whatever the name ends with.
    m_movie.setFormat("gif");
    m_movie.setFileName(fileName);
    m_movie.setCacheMode(QMovie::CacheAll);
    connect(&m_movie, &QMovie::frameChanged, this, [this] { frameChanged(); });
    // Plays for ever, whatever loop count the file holds.
    connect(&m_movie, &QMovie::finished, this, [this] { m_movie.start(); });
    m_movie.start();
}

void AnimatedPicture::paintFrame(QPainter& painter) const
{
    painter.drawPixmap(0, 0, m_movie.currentPixmap());
}

void AnimatedPicture::paintElsewhere(std::function<void()> frameChanged)
{
    m_paintElsewhere = std::move(frameChanged);
    update();
}

void AnimatedPicture::frameChanged()
{
    if (!inSight()) {
        // The movie holds this frame, with no timer running, until the control is painted again.
        m_movie.setPaused(true);
        return;
    }
    if (m_paintElsewhere)
        m_paintElsewhere();
    else
        update();
}

bool AnimatedPicture::inSight() const
{
    if (!isVisible() || visibleRegion().isEmpty())
        return false;
    // The window on the screen: the control's own, or the view's that shows its window in a scene.
    const QWidget* top = window();
    if (const QGraphicsProxyWidget* proxy = top->graphicsProxyWidget())
        if (const QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            top = scene->views().constFirst()->window();
    const QWindow* shown = top->windowHandle();
    return shown && shown->isExposed();
}

void AnimatedPicture::paintEvent(QPaintEvent*)
{
    // Painted, so in sight: a movie held out of sight goes on.
    if (m_movie.state() == QMovie::Paused)
        m_movie.setPaused(false);
    if (m_paintElsewhere)
        return;
    QPainter painter(this);
    paintFrame(painter);
}

void AnimatedPicture::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_movie.state() == QMovie::Running)
        m_movie.setPaused(true);
}

void AnimatedPicture::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes back here: a scene gives it only to the item that took the press.
    event->setAccepted(event->button() == Qt::LeftButton && m_onClick);
}

void AnimatedPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}

} // namespace peldo
