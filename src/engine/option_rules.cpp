// SPDX-License-Identifier: GPL-3.0-or-later
// Which fields of the options panel apply to the choices made in it.
#include "engine/engine.h"

namespace peldo {

void Engine::grise()
{
    Controls& c = m_controls;
    c.setEnabled(Ctl::SpinEdit3, c.isChecked(Ctl::CheckBox1));
    const bool timed = c.isChecked(Ctl::RadioButton5);
    c.setEnabled(Ctl::SpinEdit4, timed);
    c.setEnabled(Ctl::SpinEdit1, timed);
    const bool points = c.isChecked(Ctl::RadioButton4);
    c.setEnabled(Ctl::SpinEdit2, points);
    c.setEnabled(Ctl::RadioButton2, points);
    c.setEnabled(Ctl::RadioButton3, points);
    if (!points)
        c.setChecked(Ctl::RadioButton1, true);
}

} // namespace peldo
