// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace peldo {

// Creates every control of the layout tables on `window`, in stacking order, sets the keyboard's round, and
// adds the timers. Each control's object name is its layout name.
void buildLayout(QWidget& window);

} // namespace peldo
