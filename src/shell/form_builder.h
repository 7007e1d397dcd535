// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace peldo {

// Creates every control of the layout tables on `window`, in stacking order, and sets the keyboard's round.
// Returns the controls by name (each one's object name is its layout name).
QHash<QString, QWidget*> buildLayout(QWidget& window);

} // namespace peldo
