// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/full_screen_view.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QWindow>

namespace peldo {

FullScreenView::FullScreenView(std::unique_ptr<QWidget> content)
    : m_content(content.get()), m_logical(content->size())
{
    // The scene is a child, so it outlives the view's own teardown.
    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    m_proxy = scene->addWidget(content.release());
    // Shown with the view, even if it was hidden before.
    m_content->show();
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setWindowTitle(m_content->windowTitle());
    // Screen readers know the window by the name of what it shows.
    setAccessibleName(m_content->accessibleName());
    fit();
}

void FullScreenView::fit()
{
    m_box = fitLetterbox(m_logical, viewport()->size());
    // The scene covers the whole viewport, so the letterbox offset is exact rather than left to alignment.
    const double s = m_box.scale;
    setTransform(QTransform::fromScale(s, s));
    setSceneRect(QRectF(-m_box.target.x() / s, -m_box.target.y() / s, viewport()->width() / s,
                        viewport()->height() / s));
    if (m_onFit)
        m_onFit(s, devicePixelRatioF());
}

void FullScreenView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void FullScreenView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // A screen of another pixel ratio changes how finely the widget can be drawn, whatever its size.
    if (QWindow* window = windowHandle(); window && !m_watchingScreen) {
        m_watchingScreen = true;
        connect(window, &QWindow::screenChanged, this, [this] { fit(); });
    }
    fit();
    // Keys go to the content's focused control.
    m_proxy->setFocus();
}

void FullScreenView::closeEvent(QCloseEvent* event)
{
    if (m_content->isVisible() && !m_content->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

QWidget* hostWindow(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (QGraphicsProxyWidget* proxy = window->graphicsProxyWidget())
        if (proxy->scene() && !proxy->scene()->views().isEmpty())
            return proxy->scene()->views().constFirst()->window();
    return window;
}

} // namespace peldo
