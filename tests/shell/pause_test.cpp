// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the background: the clocks hold and the board is covered until the window is active again.
#include "form_rig.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <vector>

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
        rig.form.controls().setEnabled(ctl::gameClockTimer, true);
        rig.form.controls().setEnabled(ctl::wordClockTimer, true);
    }
    auto* gameClockTimer = rig.form.findChild<QTimer*>(QStringLiteral("gameClockTimer"));
    auto* wordClock = rig.form.findChild<QTimer*>(QStringLiteral("wordClockTimer"));
    QWidget* cover = rig.form.findChild<QWidget*>(QStringLiteral("PauseCover"));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->geometry(), rig.get("boardPicture")->geometry());

    rig.form.applicationStateChanged(c.state);
    EXPECT_EQ(cover->isVisible(), c.paused);
    EXPECT_EQ(gameClockTimer->isActive(), c.gameRuns && !c.paused);
    EXPECT_EQ(wordClock->isActive(), c.gameRuns && !c.paused);
    // The game still sees its clocks on.
    EXPECT_EQ(rig.form.controls().isEnabled(ctl::gameClockTimer), c.gameRuns);

    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(gameClockTimer->isActive(), c.gameRuns);
    EXPECT_EQ(wordClock->isActive(), c.gameRuns);
    EXPECT_LE(gameClockTimer->interval(), 1000);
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
    rig.form.controls().setEnabled(ctl::gameClockTimer, true);
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    rig.form.controls().setEnabled(ctl::gameClockTimer, false); // a logout's close stops the clocks
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(rig.form.controls().isEnabled(ctl::gameClockTimer));
    EXPECT_FALSE(rig.form.findChild<QTimer*>(QStringLiteral("gameClockTimer"))->isActive());
}

// A question is not playing time: the game's clocks hold while any box is open, boxes inside boxes too, and go
// on after the last one closes; a box over a paused game leaves the pause to the window's return.
TEST(QuestionHold, TheClocksHoldWhileABoxIsOpenAndGoOnAfterIt)
{
    FormRig rig;
    rig.form.engine().setRunning(true);
    rig.form.controls().setEnabled(ctl::gameClockTimer, true);
    rig.form.controls().setEnabled(ctl::wordClockTimer, true);
    auto* gameClock = rig.form.findChild<QTimer*>(QStringLiteral("gameClockTimer"));
    auto* wordClock = rig.form.findChild<QTimer*>(QStringLiteral("wordClockTimer"));
    ASSERT_TRUE(gameClock->isActive());

    std::vector<bool> runningInBoxes;
    rig.platform.whileConfirming = [&] {
        runningInBoxes.push_back(gameClock->isActive() || wordClock->isActive());
        rig.form.platform().message(QStringLiteral("Impossible d'enregistrer")); // a box over the question
        runningInBoxes.push_back(gameClock->isActive() || wordClock->isActive());
    };
    rig.form.platform().confirm(QStringLiteral("Êtes-vous sûr de vouloir quitter le jeu ?"));
    EXPECT_EQ(runningInBoxes, (std::vector<bool>{false, false}));
    EXPECT_TRUE(gameClock->isActive());
    EXPECT_TRUE(wordClock->isActive());
    EXPECT_TRUE(rig.form.controls().isEnabled(ctl::gameClockTimer)) << "held, the clock still counts as running";

    // In the background, a box that closes leaves the clocks held until the window is active again.
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    rig.platform.whileConfirming = nullptr;
    rig.form.platform().confirm(QStringLiteral("Voulez-vous arrêter la partie en cours ?"));
    EXPECT_FALSE(gameClock->isActive());
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(gameClock->isActive());
}

} // namespace
} // namespace peldo::testing
