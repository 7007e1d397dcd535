// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock and the per-word clock, ticked by hand in a running game. Games won, lost and timed out
// against them are played whole in match_timed_test.cpp.
#include "doubles/match_rig.h"
#include "sound/cues.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


// ---- Per-word clock ----

TEST(WordClockTest, DoesNotCountDuringARevealNorTimeOutWithTheOptionOff)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    GameState& e = rig.state();
    e.length = 6;
    e.wordSecondsLeft = 1;
    e.row = 1;

    rig.controls.setEnabled(ctl::revealTimer, true);
    rig.tickWordClock(5);
    EXPECT_EQ(e.wordSecondsLeft, 1) << "a word's time stands still while it is revealed";

    rig.controls.setEnabled(ctl::revealTimer, false);
    const int barBefore = rig.controls.position(ctl::wordTimeBar);
    rig.tickWordClock(3);
    EXPECT_EQ(e.wordSecondsLeft, -2) << "the count runs on, to no effect, with the limit off";
    EXPECT_EQ(rig.controls.position(ctl::wordTimeBar), barBefore);
    EXPECT_EQ(e.row, 1);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
}

TEST(WordClockTest, NoGridInPlayHasNothingToTimeOut)
{
    MatchRig rig;
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    GameState& e = rig.state();
    e.length = 0;
    e.row = 3;
    e.wordSecondsLeft = 1;

    rig.tickWordClock(2);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_FALSE(rig.running(ctl::revealTimer));
}

// ---- Game clock ----

TEST(GameClockTest, ActsOnlyInTheTimedGame)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const int before = rig.state().gameSecondsLeft;
    rig.tickGameClock(3);
    EXPECT_EQ(rig.state().gameSecondsLeft, before);
    EXPECT_TRUE(rig.running(ctl::gameClockTimer));
}

TEST(GameClockTest, CountsDownAndShowsTheTimeLeft)
{
    MatchRig rig;
    rig.chooseTimed(10, 2);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_EQ(rig.controls.maximum(ctl::gameTimeBar), 120);

    rig.tickGameClock(5);
    EXPECT_EQ(rig.state().gameSecondsLeft, 115);
    EXPECT_EQ(rig.controls.position(ctl::gameTimeBar), 115);
    EXPECT_EQ(rig.text(ctl::secondsLabel), QStringLiteral("Secondes : 115"));
    EXPECT_TRUE(rig.running(ctl::gameClockTimer));
}

} // namespace
} // namespace peldo::testing
