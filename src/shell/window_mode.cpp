// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_mode.h"

#include "layout/layout_tables.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace peldo {

QRect framedGeometry(const QRect& available)
{
    const QSize room(available.width() * 4 / 5, available.height() * 4 / 5);
    QSize size = QSize(layout::kWindowWidth, layout::kWindowHeight).scaled(room, Qt::KeepAspectRatio);
    size = size.expandedTo(QSize(kMinWindowWidth, kMinWindowHeight));
    QRect frame(QPoint(), size);
    frame.moveCenter(available.center());
    return frame;
}

QScreen* screenUnderMouse()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

namespace {

// Asks for a frame or none. A shown window keeps its native window: re-creating it (as setWindowFlag does)
// would unmap and map it again, and a window manager still busy with the unmap then misses the full-screen
// or normal state asked for next.
void setFramed(QWidget& window, bool framed)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !framed);
    if (flags == window.windowFlags())
        return;
    if (QWindow* handle = window.windowHandle(); handle && window.isVisible()) {
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

} // namespace

void showFullScreenOn(QWidget& window, QScreen* screen)
{
    window.setMinimumSize(0, 0);
    setFramed(window, false);
    // Where no window manager applies the full-screen state, the geometry still covers the screen.
    window.setGeometry(screen->geometry());
    window.showFullScreen();
    window.activateWindow();
}

namespace {

void showFramed(QWidget& window, QScreen* screen, const QRect& framed)
{
    setFramed(window, true);
    window.setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    window.showNormal();
    window.setGeometry(framed.isNull() ? framedGeometry(screen->availableGeometry()) : framed);
    window.activateWindow();
}

} // namespace

void toggleFullScreen(QWidget& window, WindowPlacement* placement)
{
    QScreen* screen = window.screen() ? window.screen() : screenUnderMouse();
    if (!window.isFullScreen()) {
        if (placement)
            *placement = currentPlacement(window, *placement);
        showFullScreenOn(window, screen);
    } else {
        showFramed(window, screen, placement ? placement->framed : QRect());
    }
    if (placement)
        placement->fullScreen = window.isFullScreen();
}

void showAtStart(QWidget& window, const WindowPlacement& placement)
{
    if (placement.fullScreen)
        showFullScreenOn(window, screenUnderMouse());
    else
        showFramed(window, screenUnderMouse(), placement.framed);
}

WindowPlacement currentPlacement(const QWidget& window, const WindowPlacement& kept)
{
    WindowPlacement placement = kept;
    placement.fullScreen = window.isFullScreen();
    // A window as large as its whole screen is the full-screen one on its way there or back, never a framed
    // window of the player's: the player's geometry stays.
    const bool wholeScreen = window.screen() && window.geometry() == window.screen()->geometry();
    if (!placement.fullScreen && window.isVisible() && !wholeScreen)
        placement.framed = window.geometry();
    return placement;
}

QList<QRect> screenGeometries()
{
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return geometries;
}

} // namespace peldo
