// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of controls the game reaches, held against the window's layout.
#include "shell/controls.h"
#include "layout/layout_tables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace peldo {
namespace {

// Names are compared by content with strcmp, so a name matches only if some row of
// layout::timers() holds exactly the same characters, even when the pointers differ.
bool isTimer(const char* name)
{
    for (const layout::TimerRow& timer : layout::timers())
        if (std::strcmp(timer.name, name) == 0)
            return true;
    return false;
}

// The kinds of layout widget a control of each kind may be.
bool layoutKindFits(ControlKind kind, layout::Kind widget)
{
    using K = layout::Kind;
    // Each control kind accepts one or two layout kinds; a Timer never fits because timers have no
    // layout row and are checked through isTimer instead.
    switch (kind) {
    case ControlKind::Picture: return widget == K::Picture;
    case ControlKind::Label: return widget == K::Label || widget == K::ShadowLabel;
    case ControlKind::Edit: return widget == K::Edit;
    case ControlKind::Button: return widget == K::Button;
    case ControlKind::Toggle: return widget == K::Radio || widget == K::Check;
    case ControlKind::Spin: return widget == K::Spin;
    case ControlKind::Bar: return widget == K::Bar;
    case ControlKind::Panel: return widget == K::Panel || widget == K::TexturedPanel;
    case ControlKind::List: return widget == K::SortedList;
    case ControlKind::Timer: return false;
    case ControlKind::Animation: return widget == K::Animation;
    case ControlKind::Shadowed: return widget == K::ShadowLabel;
    case ControlKind::LetterKeys: return widget == K::LetterKeys;
    case ControlKind::TextView: return widget == K::RichText;
    case ControlKind::Chart: return widget == K::Chart;
    }
    // Reached only for a value outside the listed enumerators, which then fits no widget.
    return false;
}

TEST(ControlTable, EveryControlTheGameReachesIsInTheLayoutAsAWidgetOfItsKindOrIsATimer)
{
    // kControlNames and kControlKinds are read in step for each index below kCtlCount; a timer
    // must have no layout row and appear among the timers, and every other control needs a row
    // whose kind fits.
    for (int i = 0; i < kCtlCount; ++i) {
        const layout::Row* row = layout::findRow(kControlNames[i]);
        if (kControlKinds[i] == ControlKind::Timer)
            EXPECT_TRUE(!row && isTimer(kControlNames[i])) << kControlNames[i];
        else
            EXPECT_TRUE(row && layoutKindFits(kControlKinds[i], row->kind)) << kControlNames[i];
    }
}

TEST(ControlTable, NamesAreTheLayoutNames)
{
    EXPECT_STREQ(controlName(ctl::startButton), "startButton");
    EXPECT_STREQ(controlName(ctl::length5), "length5");
    EXPECT_STREQ(controlName(ctl::soundBox), "soundBox");
    EXPECT_STREQ(controlName(ctl::gameClockTimer), "gameClockTimer");
    // An unknown name gives nullptr, which the timer check above relies on to tell a missing row.
    EXPECT_EQ(layout::findRow("no such control"), nullptr);
}

} // namespace
} // namespace peldo
