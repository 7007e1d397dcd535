// SPDX-License-Identifier: GPL-3.0-or-later
// Built once as it stands, where it must compile, and once for each WRONG_KIND_* case, where it must not: the
// game cannot ask a control for something its kind does not have (tests/CMakeLists.txt runs the cases).
#include "engine/controls.h"

namespace peldo {

void askRightKinds(Controls& c)
{
    c.setText(ctl::RxLabel1, c.text(ctl::Edit1));
    c.setValue(ctl::SpinEdit1, c.value(ctl::SpinEdit2));
    c.setChecked(ctl::CheckBox1, c.isEnabled(ctl::Timer1));
    c.setVisible(ctl::Panel1, c.selectedIndex(ctl::ListBox2) < 0);
    c.setPosition(ctl::tps, c.isVisible(ctl::Ecran) ? 1 : 0);

#if defined(WRONG_KIND_LABEL_VALUE)
    c.value(ctl::RxLabel1);
#elif defined(WRONG_KIND_TIMER_TEXT)
    c.text(ctl::Timer1);
#elif defined(WRONG_KIND_TIMER_SHOWN)
    c.setVisible(ctl::horloge, true);
#elif defined(WRONG_KIND_SPIN_CAPTION)
    c.setText(ctl::SpinEdit1, QString());
#elif defined(WRONG_KIND_PANEL_ITEMS)
    c.items(ctl::Panel2);
#elif defined(WRONG_KIND_PLAIN_INDEX)
    c.isChecked(Ctl::CheckBox1);
#elif defined(WRONG_KIND_HANDLE_OF_ANOTHER_KIND)
    c.setText(LabelCtl::of<Ctl::SpinEdit1>(), QString());
#endif
}

} // namespace peldo
