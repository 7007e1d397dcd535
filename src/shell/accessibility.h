// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's own widgets show themselves to screen readers (the desktop's accessibility bus).
#pragma once

#include "widgets/accessible_updates.h"

class QWidget;

namespace peldo {

// The name the game's window carries for screen readers.
inline constexpr char kGameName[] = "QUILVANE PELDO";

// Registers, once per run, the accessible roles and texts of the board, the shadowed labels and the
// game's windows. Qt's own controls keep theirs.
void installGameAccessibility();

} // namespace peldo
