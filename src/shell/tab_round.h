// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace peldo {

// Whether the Tab key stops on `widget` inside `window`: shown, enabled, taking the focus by tab. A group of
// radio buttons (the exclusive ones of one parent) is a single stop, on its checked button.
bool isTabStop(const QWidget& window, const QWidget& widget);

// The stop the Tab key (`forward`) or Shift+Tab reaches from `from` in the window's focus chain, wrapping
// around at both ends; nullptr when the window has no stop.
QWidget* nextTabStop(QWidget& window, QWidget* from, bool forward);

} // namespace peldo
