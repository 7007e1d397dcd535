// SPDX-License-Identifier: GPL-3.0-or-later
// Which fields of the options panel apply to the choices made in it.
#include "engine/engine.h"

namespace peldo {

void Engine::updateOptionAvailability()
{
    Controls& c = m_controls;
    const GameOptions o = options();
    c.setEnabled(ctl::secondsField, o.wordTimeLimit);
    const bool timed = o.timed();
    c.setEnabled(ctl::minutesField, timed);
    c.setEnabled(ctl::wordsField, timed);
    const bool points = o.points();
    c.setEnabled(ctl::pointsField, points);
    c.setEnabled(ctl::playersTakingTurns, points);
    c.setEnabled(ctl::playersSharingGrid, points);
    if (!points)
        c.setChecked(ctl::onePlayer, true);
}

} // namespace peldo
