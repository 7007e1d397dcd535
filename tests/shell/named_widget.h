// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace peldo::testing {

// A control of the window by its layout name, as a test names it (every control's object name is its layout
// name); nullptr when there is none, or it is not a `T`.
template <typename T = QWidget>
T* widgetNamed(const QWidget& form, const char* name)
{
    return dynamic_cast<T*>(form.findChild<QWidget*>(QString::fromLatin1(name)));
}

} // namespace peldo::testing
