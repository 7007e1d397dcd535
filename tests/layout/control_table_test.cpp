// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of controls the game reaches, held against the window's layout.
#include "engine/controls.h"
#include "layout/layout_tables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace peldo {
namespace {

bool isTimer(const char* name)
{
    for (const layout::TimerRow& timer : layout::timers())
        if (std::strcmp(timer.name, name) == 0)
            return true;
    return false;
}

TEST(ControlTable, EveryControlTheGameReachesIsInTheLayoutOrATimer)
{
    for (int i = 0; i < kCtlCount; ++i)
        EXPECT_TRUE(layout::findRow(kControlNames[i]) || isTimer(kControlNames[i])) << kControlNames[i];
}

TEST(ControlTable, NamesAreTheLayoutNames)
{
    EXPECT_STREQ(controlName(Ctl::button1), "button1");
    EXPECT_STREQ(controlName(Ctl::RadioButton8), "RadioButton8");
    EXPECT_STREQ(controlName(Ctl::CheckBox4), "CheckBox4");
    EXPECT_STREQ(controlName(Ctl::horloge), "horloge");
    EXPECT_EQ(layout::findRow("no such control"), nullptr);
}

} // namespace
} // namespace peldo
