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
    EtatJeu& e = rig.etat();
    e.longueur = 6;
    e.tempsmot = 1;
    e.ligne = 1;

    rig.controls.setEnabled(ctl::Timer1, true);
    rig.tickWordClock(5);
    EXPECT_EQ(e.tempsmot, 1) << "a word's time stands still while it is revealed";

    rig.controls.setEnabled(ctl::Timer1, false);
    const int barBefore = rig.controls.position(ctl::tps);
    rig.tickWordClock(3);
    EXPECT_EQ(e.tempsmot, -2) << "the count runs on, to no effect, with the limit off";
    EXPECT_EQ(rig.controls.position(ctl::tps), barBefore);
    EXPECT_EQ(e.ligne, 1);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
}

TEST(WordClockTest, NoGridInPlayHasNothingToTimeOut)
{
    MatchRig rig;
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    e.longueur = 0;
    e.ligne = 3;
    e.tempsmot = 1;

    rig.tickWordClock(2);
    EXPECT_EQ(e.ligne, 3);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_FALSE(rig.running(ctl::Timer1));
}

// ---- Game clock ----

TEST(GameClockTest, ActsOnlyInTheTimedGame)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const int before = rig.etat().tempspartie;
    rig.tickGameClock(3);
    EXPECT_EQ(rig.etat().tempspartie, before);
    EXPECT_TRUE(rig.running(ctl::horloge));
}

TEST(GameClockTest, CountsDownAndShowsTheTimeLeft)
{
    MatchRig rig;
    rig.chooseTimed(10, 2);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_EQ(rig.controls.maximum(ctl::TpsGlobal), 120);

    rig.tickGameClock(5);
    EXPECT_EQ(rig.etat().tempspartie, 115);
    EXPECT_EQ(rig.controls.position(ctl::TpsGlobal), 115);
    EXPECT_EQ(rig.text(ctl::RxLabel6), QStringLiteral("Secondes : 115"));
    EXPECT_TRUE(rig.running(ctl::horloge));
}

} // namespace
} // namespace peldo::testing
