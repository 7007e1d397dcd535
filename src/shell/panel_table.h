// SPDX-License-Identifier: GPL-3.0-or-later
// What each pop-up panel of the window is, in one place.
#pragma once

#include "shell/controls.h"

namespace peldo {

// How a screen reader presents a panel.
enum class PanelRole {
    Dialog, // a panel the player opened, with its own controls
    Alert,  // the message panel: news of the game, named by the news that led to it
    Own,    // a panel that presents itself (the statistics)
};

struct PanelRow {
    PanelCtl panel;
    ButtonCtl okButton; // the button that closes it, which Escape presses
    bool coversGrid;    // what is typed while it is open is not for the grid
    PanelRole role;
};

// From the top of the stack down. Every panel keeps the keyboard while it is open (Tab stays inside it, and the
// focus comes back where it was when it closes). Escape closes the panel opened last, or, when none opened while
// the window watched (the message panel as the layout shows it, before the game's start-up), the first one open
// here. The message panel leaves the entry row in sight, and a game started over it is played as usual.
inline constexpr PanelRow kPanels[] = {
    {ctl::statsPanel, ctl::statsOk, true, PanelRole::Own},
    {ctl::messagePanel, ctl::messageOkButton, false, PanelRole::Alert},
    {ctl::dictionaryPanel, ctl::dictionaryOkButton, true, PanelRole::Dialog},
    {ctl::resultsPanel, ctl::resultsOkButton, true, PanelRole::Dialog},
    {ctl::helpPanel, ctl::helpOkButton, true, PanelRole::Dialog},
    {ctl::optionsPanel, ctl::optionsOkButton, true, PanelRole::Dialog},
};

} // namespace peldo
