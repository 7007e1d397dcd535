// SPDX-License-Identifier: GPL-3.0-or-later
// Built once as it stands, where it must compile, and once for each WRONG_KIND_* case, where it must not: the
// game cannot ask a control for something its kind does not have (tests/CMakeLists.txt runs the cases).
#include "shell/controls.h"

namespace peldo {

void askRightKinds(Controls& c)
{
    c.setText(ctl::messageText, c.text(ctl::nameField1));
    c.setValue(ctl::wordsField, c.value(ctl::pointsField));
    c.setChecked(ctl::wordTimeLimitBox, c.isEnabled(ctl::revealTimer));
    c.setVisible(ctl::optionsPanel, c.selectedIndex(ctl::addedWordsList) < 0);
    c.setPosition(ctl::wordTimeBar, c.isVisible(ctl::boardPicture) ? 1 : 0);

#if defined(WRONG_KIND_LABEL_VALUE)
    c.value(ctl::messageText);
#elif defined(WRONG_KIND_TIMER_TEXT)
    c.text(ctl::revealTimer);
#elif defined(WRONG_KIND_TIMER_SHOWN)
    c.setVisible(ctl::gameClockTimer, true);
#elif defined(WRONG_KIND_SPIN_CAPTION)
    c.setText(ctl::wordsField, QString());
#elif defined(WRONG_KIND_PANEL_ITEMS)
    c.items(ctl::dictionaryPanel);
#elif defined(WRONG_KIND_PLAIN_INDEX)
    c.isChecked(Ctl::wordTimeLimitBox);
#elif defined(WRONG_KIND_HANDLE_OF_ANOTHER_KIND)
    c.setText(LabelCtl::of<Ctl::wordsField>(), QString());
#endif
}

} // namespace peldo
