// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QScreen;
class QWidget;

namespace peldo {

// The smallest framed window: the layout at a little over half its size stays readable.
inline constexpr int kMinWindowWidth = 640;
inline constexpr int kMinWindowHeight = 480;

// A framed window on a screen whose free area is `available`: about 80 % of it, in the layout's 4:3
// proportions, centred.
QRect framedGeometry(const QRect& available);

// The screen under the mouse, or the primary one.
QScreen* screenUnderMouse();

// Borderless and full screen on `screen`.
void showFullScreenOn(QWidget& window, QScreen* screen);

// F11: a full-screen window becomes a framed, resizable one centred on its screen, and back to full
// screen on the screen it is on.
void toggleFullScreen(QWidget& window);

} // namespace peldo
