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
    const int barBefore = rig.view.wordSeconds;
    rig.type(QStringLiteral("ZZZZZZ"));
    ASSERT_TRUE(rig.running(Clock::Reveal));
    const int secondsBefore = rig.state().wordSecondsLeft;

    rig.tickWordClock(5);
    EXPECT_EQ(rig.state().wordSecondsLeft, secondsBefore) << "a word's time stands still while it is revealed";

    rig.runReveal();
    rig.tickWordClock(secondsBefore + 2);
    EXPECT_EQ(rig.state().wordSecondsLeft, -2) << "the count runs on, to no effect, with the limit off";
    EXPECT_EQ(rig.view.wordSeconds, barBefore) << "the word's bar is not told";
    EXPECT_EQ(rig.state().row, 1);
    EXPECT_FALSE(rig.running(Clock::Reveal));
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_TRUE(rig.events.of(GameEventKind::TimeLeft).isEmpty());
}

// A grid found while the message panel shows is held back: no grid is in play until its "Ok".
TEST(WordClockTest, NoGridInPlayHasNothingToTimeOut)
{
    MatchRig rig;
    rig.limitWordTime(6); // its time crosses the five seconds that are told
    rig.engine.setMessageShowing(true);
    rig.start(QStringLiteral("BATEAU"));
    rig.find();
    ASSERT_EQ(rig.engine.phase(), GamePhase::HeldBack);
    ASSERT_EQ(rig.state().length, 0);
    rig.events.clear();

    rig.tickWordClock(10);
    EXPECT_EQ(rig.state().row, 1);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_FALSE(rig.running(Clock::Reveal));
    EXPECT_TRUE(rig.running(Clock::Word));
    EXPECT_TRUE(rig.events.lines.isEmpty()) << "not even the time left is told";
}

// ---- Game clock ----

TEST(GameClockTest, ActsOnlyInTheTimedGame)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const int before = rig.state().gameSecondsLeft;
    rig.tickGameClock(3);
    EXPECT_EQ(rig.state().gameSecondsLeft, before);
    EXPECT_EQ(rig.view.gameSeconds, before);
    EXPECT_TRUE(rig.running(Clock::Game));
}

TEST(GameClockTest, CountsDownAndShowsTheTimeLeft)
{
    MatchRig rig;
    rig.chooseTimed(10, 2);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_EQ(rig.view.gameTimeMaximum, 120);

    rig.tickGameClock(5);
    EXPECT_EQ(rig.state().gameSecondsLeft, 115);
    EXPECT_EQ(rig.view.gameSeconds, 115) << "the seconds' caption and the game's bar";
    EXPECT_TRUE(rig.running(Clock::Game));
}

} // namespace
} // namespace peldo::testing
