// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible_updates.h"

#include <QAccessible>
#include <QWidget>

namespace peldo {
namespace {

void announce(QWidget* widget, QAccessible::Event what)
{
    // The event lives on the stack only for the call; it names the widget and the kind of change.
    QAccessibleEvent event(widget, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void announceDescriptionChange(QWidget* widget) { announce(widget, QAccessible::DescriptionChanged); }

void announceNameChange(QWidget* widget) { announce(widget, QAccessible::NameChanged); }

} // namespace peldo
