// SPDX-License-Identifier: GPL-3.0-or-later
// Telling screen readers that a widget's text changed.
#pragma once

class QWidget;

namespace peldo {

// Tells screen readers that `widget`'s description changed.
void announceDescriptionChange(QWidget* widget);
// Tells screen readers that `widget`'s name (a label's caption) changed.
void announceNameChange(QWidget* widget);

} // namespace peldo
