// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock and the per-word clock, ticked by hand in a running game.
#include "match_rig.h"
#include "sound/cues.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


// ---- Per-word clock ----

struct TimeOutCase {
    const char* name;
    Ctl players;
    bool rowSpent;
    int joueurAfter;
};

// Each case sets the players mode before the start and gives what the second tick must leave
// behind; the first tick is expected to act the same way in every mode.
class WordTimeOutTest : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(WordTimeOutTest, ErasesTheTypedLettersThenPassesTheTurnOrSpendsTheRow)
{
    const TimeOutCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.players);
    // 7 is both the limit and the value that tempsmot and the tps bar go back to after a time-out,
    // which the second tick checks.
    rig.limitWordTime(7);
    rig.start(QStringLiteral("BATEAU"), /*firstPlayerDraw=*/1); // player 1 first
    EtatJeu& e = rig.etat();
    // The grid is set by hand after the start: a six-letter word with only B known, row 2 current,
    // three letters typed, and two seconds left on the word clock.
    e.longueur = 6;
    e.gauche = 251;
    e.motcherche = "BATEAU";
    e.connues = QByteArray("B").leftJustified(19, ' ');
    e.ligne = 2;
    e.nbtapees = 3;
    e.saisie = "BAT";
    e.tempsmot = 2;

    // First tick: 2 becomes 1 and the tps bar shows it. No time-out cue sounds, since the count
    // has not reached zero.
    rig.tickWordClock();
    EXPECT_EQ(e.tempsmot, 1);
    EXPECT_EQ(rig.controls.position(Ctl::tps), 1);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);

    // Second tick: 1 reaches zero and the word times out. The typed letters are erased, the clock
    // and the bar go back to 7, and one time-out cue sounds.
    rig.tickWordClock();
    EXPECT_EQ(e.nbtapees, 0);
    EXPECT_TRUE(e.saisie.isEmpty());
    EXPECT_EQ(e.tempsmot, 7);
    EXPECT_EQ(rig.controls.position(Ctl::tps), 7);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 1);
    // One player and taking turns spend the row, moving ligne from 2 to 3. Sharing the grid leaves
    // ligne at 2 and hands the turn to player 2.
    EXPECT_EQ(e.ligne, c.rowSpent ? 3 : 2);
    EXPECT_EQ(e.joueur, c.joueurAfter);
    // Timer1 drives a reveal. When no row is spent, nothing was proposed, so no reveal may be
    // running.
    if (!c.rowSpent) {
        EXPECT_FALSE(rig.running(Ctl::Timer1)) << "passing the turn submits nothing";
    }
}

// The third value in each case is rowSpent and the fourth the player expected. The lambda turns
// each case's name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Modes, WordTimeOutTest,
                         ::testing::Values(TimeOutCase{"OnePlayer", Ctl::RadioButton1, true, 1},
                                           TimeOutCase{"TakingTurns", Ctl::RadioButton2, true, 1},
                                           TimeOutCase{"SharedGrid", Ctl::RadioButton3, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordClockTest, DoesNotCountDuringARevealNorTimeOutWithTheOptionOff)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    e.longueur = 6;
    e.tempsmot = 1;
    e.ligne = 1;

    // Timer1 enabled stands for a reveal in progress: five ticks leave tempsmot at 1.
    rig.controls.setEnabled(Ctl::Timer1, true);
    rig.tickWordClock(5);
    EXPECT_EQ(e.tempsmot, 1) << "a word's time stands still while it is revealed";

    // With no limit chosen and no reveal, three ticks take 1 to 1 − 3 = −2. The bar, the row and
    // the cue count stay as they were.
    rig.controls.setEnabled(Ctl::Timer1, false);
    const int barBefore = rig.controls.position(Ctl::tps);
    rig.tickWordClock(3);
    EXPECT_EQ(e.tempsmot, -2) << "the count runs on, to no effect, with the limit off";
    EXPECT_EQ(rig.controls.position(Ctl::tps), barBefore);
    EXPECT_EQ(e.ligne, 1);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
}

TEST(WordClockTest, NoGridInPlayHasNothingToTimeOut)
{
    MatchRig rig;
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    // longueur 0 stands for no grid in play. Even with a 4-second limit and 1 second left, two
    // ticks must spend no row and start no reveal.
    e.longueur = 0;
    e.ligne = 3;
    e.tempsmot = 1;

    rig.tickWordClock(2);
    EXPECT_EQ(e.ligne, 3);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_FALSE(rig.running(Ctl::Timer1));
}

// ---- Game clock ----

TEST(GameClockTest, ActsOnlyInTheTimedGame)
{
    // Without chooseTimed the game is not the timed one, so ticks leave tempspartie alone while
    // the game clock keeps running.
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const int before = rig.etat().tempspartie;
    rig.tickGameClock(3);
    EXPECT_EQ(rig.etat().tempspartie, before);
    EXPECT_TRUE(rig.running(Ctl::horloge));
}

TEST(GameClockTest, CountsDownAndShowsTheTimeLeft)
{
    MatchRig rig;
    // A target of 10 words in 2 minutes, so the TpsGlobal bar's maximum is 2 × 60 = 120 seconds.
    rig.chooseTimed(10, 2);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_EQ(rig.controls.maximum(Ctl::TpsGlobal), 120);

    // Five ticks take 120 to 115. The value is shown in tempspartie, on the bar and in the label.
    rig.tickGameClock(5);
    EXPECT_EQ(rig.etat().tempspartie, 115);
    EXPECT_EQ(rig.controls.position(Ctl::TpsGlobal), 115);
    EXPECT_EQ(rig.text(Ctl::RxLabel6), QStringLiteral("Secondes : 115"));
    EXPECT_TRUE(rig.running(Ctl::horloge));
}

struct TimedWinCase {
    // The minutes handed to chooseTimed. The target is always 2 words.
    int minutes;
    int secondsPlayed; // before the target word is found
    // The elapsed part of the win text, trailing space included, which is seconds played plus the
    // extra second from gagne.
    const char* elapsed;
};

class TimedWinTest : public ::testing::TestWithParam<TimedWinCase> {};

// The target word makes gagne run one more clock step, which counts one more second.
TEST_P(TimedWinTest, RecordsTheWinWithTheExtraSecond)
{
    const TimedWinCase& c = GetParam();
    MatchRig rig;
    rig.chooseTimed(2, c.minutes);
    rig.start(QStringLiteral("BATEAU"));
    rig.tickGameClock(c.secondsPlayed);
    EtatJeu& e = rig.etat();
    // 50 points stand for one word already found, so this gagne call makes the second word and
    // reaches the target of 2.
    e.score1 = 50;
    e.joueur = 1;
    e.solution = false;

    rig.engine.gagne(); // the second word is found

    const QString won = QStringLiteral("Super Partie Réussie 2 mots en ") + QString::fromUtf8(c.elapsed) +
                        QStringLiteral(" par JOUEUR 1");
    EXPECT_EQ(rig.text(Ctl::RxLabel1), won);
    EXPECT_TRUE(rig.controls.isVisible(Ctl::RxLabel3));
    // The win is the only entry recorded in ListBox3, after the rig's fixed prefix.
    EXPECT_EQ(rig.controls.items(Ctl::ListBox3), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("2 MOTS"));
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.text(Ctl::button1), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.controls.isEnabled(Ctl::GradBtn1));
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        EXPECT_FALSE(rig.running(timer));
}

// {1, 30} gives 31 seconds. {1, 59} gives 60, shown as 1 mn 0 sec. {5, 124} gives 125 = 2 mn 5
// sec. The last case shows that the minutes chosen do not change the elapsed text.
INSTANTIATE_TEST_SUITE_P(Elapsed, TimedWinTest,
                         ::testing::Values(TimedWinCase{1, 30, "31 sec "}, TimedWinCase{1, 59, "1 mn 0 sec "},
                                           TimedWinCase{5, 124, "2 mn 5 sec "}, TimedWinCase{2, 59, "1 mn 0 sec "}));

struct TimedLossCase {
    // Points at the moment time runs out, 50 per word found.
    int score1;
    int target;
    const char* text;
};

class TimedLossTest : public ::testing::TestWithParam<TimedLossCase> {};

TEST_P(TimedLossTest, ShowsTheLossUnrecordedAndSubmitsTheSolutionInRowSeven)
{
    const TimedLossCase& c = GetParam();
    MatchRig rig;
    // Every case gives a target of 10 words, which none reaches, and 1 minute of play.
    rig.chooseTimed(c.target, 1);
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    e.longueur = 6;
    e.motcherche = "BATEAU";
    e.ligne = 2;
    e.score1 = c.score1;

    // 59 of the 60 seconds pass: the game clock still runs and no game-over cue has sounded yet.
    rig.tickGameClock(59);
    EXPECT_TRUE(rig.running(Ctl::horloge));
    EXPECT_EQ(rig.countCue(kCueGameOver), 0);

    // The 60th second ends the game. The loss text appears, nothing is recorded, and the word
    // sought is submitted as the solution in row 7.
    rig.tickGameClock();
    EXPECT_EQ(rig.text(Ctl::RxLabel1), QString::fromUtf8(c.text));
    EXPECT_FALSE(rig.controls.isVisible(Ctl::RxLabel3)) << "no \"Fin de la partie\" title";
    EXPECT_TRUE(rig.controls.isVisible(Ctl::qvlPanel1));
    EXPECT_TRUE(rig.controls.items(Ctl::ListBox3).isEmpty());
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(e.ligne, 7);
    EXPECT_TRUE(e.solution);
    EXPECT_EQ(rig.text(Ctl::button1), QStringLiteral("Stopper")) << "the player ends it";
    EXPECT_FALSE(rig.running(Ctl::horloge));
    EXPECT_FALSE(rig.running(Ctl::Timer2));
}

// 0, 50 and 150 points give 0, 1 and 3 words. 0 and 1 take the singular "mot", 3 takes "mots".
INSTANTIATE_TEST_SUITE_P(
    Words, TimedLossTest,
    ::testing::Values(TimedLossCase{0, 10, "Super Partie Perdue 0 mot en 1 mn\r\n par JOUEUR 1"},
                      TimedLossCase{50, 10, "Super Partie Perdue 1 mot en 1 mn\r\n par JOUEUR 1"},
                      TimedLossCase{150, 10, "Super Partie Perdue 3 mots en 1 mn\r\n par JOUEUR 1"}));

} // namespace
} // namespace peldo::testing
