// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's own widgets show themselves to screen readers (the desktop's accessibility bus).
#pragma once

#include "widgets/accessible_updates.h"

class QWidget;

namespace peldo {

// The name the game's window carries for screen readers.
inline constexpr char kGameName[] = "QUILVANE PELDO";

// The property of a panel that holds what a screen reader says before the panel's own name and text (the
// news that led to a message).
inline constexpr char kSpokenLead[] = "spokenLead";

// Registers, once per run, the accessible roles and texts of the board, the shadowed labels, the
// news, the panels and the game's windows. Qt's own controls keep theirs.
void installGameAccessibility();

} // namespace peldo
