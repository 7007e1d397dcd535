// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/letterbox.h"

#include <QGraphicsView>

#include <functional>
#include <memory>

class QGraphicsProxyWidget;

namespace peldo {

// Shows a fixed-size widget scaled uniformly to fit the view, centred, with black bars around it; never
// stretched, and the screen's mode is left alone. The widget itself is scaled (not a picture of it), so
// text stays crisp, and the mouse is mapped back onto it at any scale. At the widget's own size the scale
// is exactly 1, pixel for pixel.
class FullScreenView : public QGraphicsView {
public:
    explicit FullScreenView(std::unique_ptr<QWidget> content);

    QWidget* content() const { return m_content; }
    const Letterbox& letterbox() const { return m_box; }
    // Told the scale and the screen's device pixel ratio whenever the view fits the widget anew (shown,
    // resized, full screen or framed).
    void setFitHandler(std::function<void(double scale, double devicePixelRatio)> handler)
    {
        m_onFit = std::move(handler);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The content closes with the view, so its own close handling runs.
    void closeEvent(QCloseEvent* event) override;

private:
    void fit();

    QWidget* m_content;
    QGraphicsProxyWidget* m_proxy;
    QSize m_logical;
    Letterbox m_box;
    std::function<void(double, double)> m_onFit;
    bool m_watchingScreen = false;
};

// The top-level window that shows `widget`: the full-screen view holding it, or its own window.
QWidget* hostWindow(QWidget* widget);

} // namespace peldo
