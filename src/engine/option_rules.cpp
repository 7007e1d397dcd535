// SPDX-License-Identifier: GPL-3.0-or-later
// Which fields of the options panel apply to the choices made in it.
#include "engine/engine.h"

namespace peldo {

void Engine::grise()
{
    Controls& c = m_controls;
    const GameOptions o = options();
    c.setEnabled(ctl::SpinEdit3, o.wordTimeLimit);
    const bool timed = o.timed();
    c.setEnabled(ctl::SpinEdit4, timed);
    c.setEnabled(ctl::SpinEdit1, timed);
    const bool points = o.points();
    c.setEnabled(ctl::SpinEdit2, points);
    c.setEnabled(ctl::RadioButton2, points);
    c.setEnabled(ctl::RadioButton3, points);
    if (!points)
        c.setChecked(ctl::RadioButton1, true);
}

} // namespace peldo
