// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the background: the clocks hold and the board is covered until the window is active again.
#include "form_rig.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace peldo::testing {
namespace {

struct PauseCase {
    const char* name;
    bool gameRuns;
    Qt::ApplicationState state;
    bool paused;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class BackgroundPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(BackgroundPause, HoldsTheClocksAndCoversTheBoardOnlyDuringAGame)
{
    const PauseCase& c = GetParam();
    FormRig rig;
    if (c.gameRuns) {
        rig.form.engine().setRunning(true);
        rig.form.controls().setEnabled(ctl::horloge, true);
        rig.form.controls().setEnabled(ctl::Timer2, true);
    }
    auto* horloge = rig.form.findChild<QTimer*>(QStringLiteral("horloge"));
    auto* timer2 = rig.form.findChild<QTimer*>(QStringLiteral("Timer2"));
    QWidget* cover = rig.form.findChild<QWidget*>(QStringLiteral("PauseCover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->geometry(), rig.get("Ecran")->geometry());

    rig.form.applicationStateChanged(c.state);
    EXPECT_EQ(cover->isVisible(), c.paused);
    EXPECT_EQ(horloge->isActive(), c.gameRuns && !c.paused);
    EXPECT_EQ(timer2->isActive(), c.gameRuns && !c.paused);
    // The game still sees its clocks on.
    EXPECT_EQ(rig.form.controls().isEnabled(ctl::horloge), c.gameRuns);

    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(horloge->isActive(), c.gameRuns);
    EXPECT_EQ(timer2->isActive(), c.gameRuns);
    EXPECT_LE(horloge->interval(), 1000);
}

INSTANTIATE_TEST_SUITE_P(States, BackgroundPause,
                         ::testing::Values(PauseCase{"inactiveInGame", true, Qt::ApplicationInactive, true},
                                           PauseCase{"hiddenInGame", true, Qt::ApplicationHidden, true},
                                           PauseCase{"suspendedInGame", true, Qt::ApplicationSuspended, true},
                                           PauseCase{"activeInGame", true, Qt::ApplicationActive, false},
                                           PauseCase{"inactiveIdle", false, Qt::ApplicationInactive, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundPause, AClockStoppedDuringThePauseStaysStopped)
{
    FormRig rig;
    rig.form.engine().setRunning(true);
    rig.form.controls().setEnabled(ctl::horloge, true);
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    rig.form.controls().setEnabled(ctl::horloge, false); // a logout's close stops the clocks
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(rig.form.controls().isEnabled(ctl::horloge));
    EXPECT_FALSE(rig.form.findChild<QTimer*>(QStringLiteral("horloge"))->isActive());
}

} // namespace
} // namespace peldo::testing
