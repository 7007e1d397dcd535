// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/full_screen_view.h"

#include "widgets/animated_picture.h"

#include <QCloseEvent>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QWindow>

#include <algorithm>

namespace peldo {
namespace {

// An animation of the widget drawn by an item of its own above the widget, at the animation's place: a new
// frame repaints the animation's rectangle of the view, over the widget's pixels kept beneath it, instead of
// rendering the widget's controls again. The animation still lives in the widget (events, hint, screen
// readers); it paints nothing there.
class FloatingPicture : public QGraphicsObject {
public:
    FloatingPicture(AnimatedPicture* picture, QGraphicsItem* form) : QGraphicsObject(form), m_picture(picture)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        follow();
        picture->installEventFilter(this);
        picture->paintElsewhere([this] { update(); });
    }

    QRectF boundingRect() const override { return m_picture ? QRectF(QPointF(), m_picture->size()) : QRectF(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_picture || !m_picture->isVisible())
            return;
        // What the widget would show of it: its rectangle, less any control above it.
        const QRegion seen = m_picture->visibleRegion();
        if (seen == QRegion(m_picture->rect()))
            painter->setClipRect(boundingRect(), Qt::IntersectClip);
        else
            painter->setClipRegion(seen, Qt::IntersectClip);
        m_picture->paintFrame(*painter);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            follow();
        return QGraphicsObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        prepareGeometryChange();
        setPos(m_picture->mapTo(m_picture->window(), QPoint(0, 0)));
    }

    QPointer<AnimatedPicture> m_picture;
};

// The widget's item. A repaint of the view within an animation's rectangle (a new frame) draws the widget's
// pixels there from a copy, rendered the first time exactly as the view would, and kept until any control of
// the widget asks for a repaint.
class FormProxy : public QGraphicsProxyWidget {
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        const QRectF exposed = option->exposedRect & rect();
        if (!withinFloatingPicture(exposed, *painter)) {
            QGraphicsProxyWidget::paint(painter, option, widget);
            return;
        }
        const double ratio = painter->device()->devicePixelRatio();
        const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
        if (!keeps(exposed, toDevice))
            keep(exposed, toDevice, *painter, *option, widget);
        // Device pixels copied one for one.
        painter->save();
        painter->resetTransform();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(QPointF(m_kept.topLeft) / ratio, m_kept.pixels);
        painter->restore();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any control of the widget that changes asks for this repaint first.
        if (watched == this->widget() && event->type() == QEvent::UpdateRequest)
            m_kept = {};
        return QGraphicsProxyWidget::eventFilter(watched, event);
    }

private:
    struct Kept {
        QRectF area;
        QTransform toDevice;
        QPoint topLeft;
        QImage pixels;
    };

    // Whether the repaint lies within a floating picture's rectangle and the margin the view repaints around an
    // item (2 device pixels): a new frame.
    bool withinFloatingPicture(const QRectF& exposed, const QPainter& painter) const
    {
        const QTransform& toLogical = painter.worldTransform();
        const double scale = std::min(toLogical.m11(), toLogical.m22()) * painter.device()->devicePixelRatio();
        const double margin = 3.0 / std::max(scale, 0.01);
        for (const QGraphicsItem* item : childItems())
            if (dynamic_cast<const FloatingPicture*>(item) &&
                item->mapRectToParent(item->boundingRect()).adjusted(-margin, -margin, margin, margin).contains(exposed))
                return true;
        return false;
    }

    bool keeps(const QRectF& area, const QTransform& toDevice) const
    {
        return !m_kept.pixels.isNull() && m_kept.area == area && m_kept.toDevice == toDevice;
    }

    // Renders the widget's pixels of `area` as the view paints them there: the same transform but for a whole
    // number of device pixels, the same hints, pixel ratio and resolution.
    void keep(const QRectF& area, const QTransform& toDevice, const QPainter& viewPainter,
              const QStyleOptionGraphicsItem& option, QWidget* widget)
    {
        const QRect device = toDevice.mapRect(area).toAlignedRect();
        const QPaintDevice& surface = *viewPainter.device();
        const double ratio = surface.devicePixelRatio();
        QImage pixels(device.size(), QImage::Format_RGB32);
        pixels.setDevicePixelRatio(ratio);
        pixels.setDotsPerMeterX(qRound(surface.logicalDpiX() / 0.0254));
        pixels.setDotsPerMeterY(qRound(surface.logicalDpiY() / 0.0254));
        // The view's black, wherever the widget leaves a pixel uncovered.
        pixels.fill(Qt::black);
        QPainter painter(&pixels);
        painter.setRenderHints(viewPainter.renderHints());
        painter.setWorldTransform(viewPainter.worldTransform() *
                                  QTransform::fromTranslate(-device.x() / ratio, -device.y() / ratio));
        QStyleOptionGraphicsItem whole(option);
        whole.exposedRect = area;
        QGraphicsProxyWidget::paint(&painter, &whole, widget);
        painter.end();
        m_kept = {area, toDevice, device.topLeft(), pixels};
    }

    Kept m_kept;
};

} // namespace

FullScreenView::FullScreenView(std::unique_ptr<QWidget> content)
    : m_content(content.get()), m_logical(content->size())
{
    // The scene is a child, so it outlives the view's own teardown.
    auto* scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    m_proxy = new FormProxy;
    m_proxy->setWidget(content.release());
    scene->addItem(m_proxy);
    // (The widget classes declare no meta-object of their own: findChildren cannot tell them apart.)
    for (QWidget* child : m_content->findChildren<QWidget*>())
        if (auto* picture = dynamic_cast<AnimatedPicture*>(child))
            new FloatingPicture(picture, m_proxy);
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
