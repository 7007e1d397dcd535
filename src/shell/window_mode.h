// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/window_placement.h"

#include <QRect>

class QScreen;
class QWidget;

namespace peldo {

// A framed window on a screen whose free area is `available`: about 80 % of it, in the layout's 4:3
// proportions, centred.
QRect framedGeometry(const QRect& available);

// The screen under the mouse, or the primary one.
QScreen* screenUnderMouse();

// Borderless and full screen on `screen`.
void showFullScreenOn(QWidget& window, QScreen* screen);

// F11: a full-screen window becomes a framed, resizable one (at the placement's geometry, or centred on its
// screen), and back to full screen on the screen it is on. The placement follows: its choice, and the framed
// geometry as the framed window leaves it.
void toggleFullScreen(QWidget& window, WindowPlacement* placement = nullptr);

// The first show: full screen on the screen under the mouse, or the framed window the placement keeps.
void showAtStart(QWidget& window, const WindowPlacement& placement);

// The placement as the window is now: a framed window gives its geometry, a full-screen one keeps `kept`'s.
WindowPlacement currentPlacement(const QWidget& window, const WindowPlacement& kept);

// The geometry of every screen, to check a stored placement against.
QList<QRect> screenGeometries();

} // namespace peldo
