// SPDX-License-Identifier: GPL-3.0-or-later
// The start button and the end of a grid, from a running game set up by hand.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "match/result_texts.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


TEST(StartTest, SetsUpTheGameFromTheOptions)
{
    MatchRig rig;
    rig.controls.setText(ctl::Edit1, QStringLiteral("ANNE"));
    rig.controls.setValue(ctl::SpinEdit4, 3);
    for (auto panel : {ctl::Panel1, ctl::Panel2, ctl::Panel3, ctl::Panel4})
        rig.controls.setVisible(panel, true);
    rig.controls.setText(ctl::nom2, QStringLiteral("ANCIEN"));

    rig.start(QStringLiteral("BATEAU"));

    const FakeControls& k = rig.controls;
    EXPECT_EQ(rig.sound.cues().front(), kCueGameStart);
    EXPECT_EQ(k.focus, ctl::GradBtn9);
    EXPECT_EQ(rig.text(ctl::button1), QStringLiteral("Stopper"));
    EXPECT_FALSE(k.isEnabled(ctl::GradBtn1));
    for (auto panel : {ctl::Panel1, ctl::Panel2, ctl::Panel3, ctl::Panel4})
        EXPECT_FALSE(k.isVisible(panel));
    EXPECT_EQ(rig.text(ctl::nom1), QStringLiteral("ANNE"));
    EXPECT_TRUE(rig.text(ctl::nom2).isEmpty()) << "one player";
    EXPECT_EQ(rig.etat().tempspartie, 180);
    EXPECT_EQ(k.maximum(ctl::TpsGlobal), 180);
    EXPECT_EQ(k.position(ctl::TpsGlobal), 180);
    EXPECT_EQ(rig.etat().numgrille, 1);
    EXPECT_EQ(rig.text(ctl::LabelGrille), QStringLiteral("Grille :1"));
    EXPECT_EQ(rig.text(ctl::S1), QStringLiteral("0"));
    EXPECT_EQ(rig.text(ctl::S2), QStringLiteral("0"));
    EXPECT_EQ(rig.etat().joueur, 1);
    EXPECT_EQ(rig.text(ctl::RxLabel2), QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(k.left(ctl::RxLabel2), 41);
    EXPECT_TRUE(rig.running(ctl::horloge));
    EXPECT_TRUE(rig.running(ctl::Timer2));
    EXPECT_FALSE(rig.running(ctl::Timer1));
}

TEST(StartTest, MessagePanelIsLeftShowing)
{
    MatchRig rig;
    rig.controls.setVisible(ctl::qvlPanel1, true);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_TRUE(rig.controls.isVisible(ctl::qvlPanel1));
}

struct SpeedCase {
    ToggleCtl choice;
    int interval;
};

class RevealSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(RevealSpeedTest, GivesTheRevealTickItsInterval)
{
    MatchRig rig;
    rig.controls.setChecked(GetParam().choice, true);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_EQ(rig.etat().vitesse, GetParam().interval);
    EXPECT_EQ(rig.controls.interval(ctl::Timer1), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RevealSpeedTest,
                         ::testing::Values(SpeedCase{ctl::RadioButton6, 200}, SpeedCase{ctl::RadioButton7, 125}));

struct FirstPlayerCase {
    ToggleCtl mode;
    int draw;
    int first;
    int labelLeft;
};

class FirstPlayerTest : public ::testing::TestWithParam<FirstPlayerCase> {};

TEST_P(FirstPlayerTest, TwoPlayerGamesDrawWhoBegins)
{
    const FirstPlayerCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.mode);
    rig.start(QStringLiteral("BATEAU"), c.draw);
    EXPECT_EQ(rig.etat().joueur, c.first);
    EXPECT_EQ(rig.controls.left(ctl::RxLabel2), c.labelLeft);
    EXPECT_EQ(rig.text(ctl::RxLabel2), QStringLiteral("À JOUEUR %1 de jouer").arg(c.first));
    EXPECT_EQ(rig.text(ctl::nom2), QStringLiteral("JOUEUR 2"));
}

INSTANTIATE_TEST_SUITE_P(Draws, FirstPlayerTest,
                         ::testing::Values(FirstPlayerCase{ctl::RadioButton2, 0, 2, 790},
                                           FirstPlayerCase{ctl::RadioButton2, 1, 1, 41},
                                           FirstPlayerCase{ctl::RadioButton3, 0, 2, 790},
                                           FirstPlayerCase{ctl::RadioButton3, 1, 1, 41}));

TEST(FirstPlayerTest, EachPlayerBeginsAboutHalfTheGames)
{
    MatchRig rig;
    rig.choosePlayers(ctl::RadioButton2);
    int secondBegins = 0;
    for (int game = 0; game < 100; ++game) {
        rig.engine.startOrStopClicked(); // start, with the rig's seeded draws
        secondBegins += rig.etat().joueur == 2;
        rig.engine.startOrStopClicked(); // stop
    }
    EXPECT_GT(secondBegins, 30);
    EXPECT_LT(secondBegins, 70);
}

TEST(StopTest, StopsTheClocksAndTheRevealAndKeepsTheScores)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    rig.controls.setEnabled(ctl::Timer1, true); // a reveal is running
    rig.controls.setText(ctl::S1, QStringLiteral("50 pts"));
    rig.controls.setVisible(ctl::qvlPanel1, true);

    rig.engine.startOrStopClicked();

    for (auto timer : {ctl::Timer1, ctl::horloge, ctl::Timer2})
        EXPECT_FALSE(rig.running(timer));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::GradBtn1));
    EXPECT_EQ(rig.text(ctl::button1), QStringLiteral("Commencer"));
    EXPECT_EQ(rig.text(ctl::S1), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.text(ctl::nom1), QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(rig.controls.isVisible(ctl::qvlPanel1));
}

// ---- gagne, with the grid's outcome set by hand ----

struct GridEndCase {
    const char* name;
    ToggleCtl players;
    bool found;
    int joueur;
    const char* s1; // as the score field shows it: in upper case
    const char* s2;
    int joueurAfter;
};

class GridEndTest : public ::testing::TestWithParam<GridEndCase> {};

TEST_P(GridEndTest, ScoresAFoundWordAndPassesTheTurnOnAFailedGrid)
{
    const GridEndCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.players);
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    e.joueur = c.joueur;
    e.solution = !c.found;

    rig.drawNext(QStringLiteral("CHEVAL"));
    rig.engine.gagne();

    EXPECT_EQ(rig.countCue(kCueWordFound), c.found ? 1 : 0);
    EXPECT_EQ(rig.text(ctl::S1), QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.text(ctl::S2), QString::fromUtf8(c.s2));
    EXPECT_EQ(e.joueur, c.joueurAfter);
    EXPECT_EQ(e.numgrille, 2);
    EXPECT_EQ(rig.text(ctl::LabelGrille), QStringLiteral("Grille :2"));
    EXPECT_EQ(rig.text(ctl::button1), QStringLiteral("Stopper"));
    EXPECT_FALSE(rig.controls.isVisible(ctl::qvlPanel1));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GridEndTest,
    ::testing::Values(GridEndCase{"OnePlayerFound", ctl::RadioButton1, true, 1, "50 PTS", "0 PTS", 1},
                      GridEndCase{"OnePlayerFailed", ctl::RadioButton1, false, 1, "0 PTS", "0 PTS", 1},
                      GridEndCase{"TurnsSecondFinds", ctl::RadioButton2, true, 2, "0 PTS", "50 PTS", 2},
                      GridEndCase{"TurnsFailed", ctl::RadioButton2, false, 1, "0 PTS", "0 PTS", 2},
                      GridEndCase{"SharedFailed", ctl::RadioButton3, false, 2, "0 PTS", "0 PTS", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct WordCountCase {
    int scoreBefore;
    bool found;
    const char* s1; // as the score field shows it: in upper case
};

class WordCountTest : public ::testing::TestWithParam<WordCountCase> {};

TEST_P(WordCountTest, TimedGameCountsWords)
{
    const WordCountCase& c = GetParam();
    MatchRig rig;
    rig.chooseTimed(30, 5);
    rig.start(QStringLiteral("BATEAU"));
    rig.etat().score1 = c.scoreBefore;
    rig.etat().solution = !c.found;
    rig.drawNext(QStringLiteral("CHEVAL"));

    rig.engine.gagne();
    EXPECT_EQ(rig.text(ctl::S1), QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.text(ctl::S2), QStringLiteral("0"));
    EXPECT_FALSE(rig.etat().objectif);
}

INSTANTIATE_TEST_SUITE_P(Words, WordCountTest,
                         ::testing::Values(WordCountCase{0, false, "0"}, WordCountCase{0, true, "1 MOT"},
                                           WordCountCase{50, true, "2 MOTS"}, WordCountCase{100, false, "2 MOTS"}));

struct PointsWinCase {
    int joueur;
    const char* name;
};

class PointsWinTest : public ::testing::TestWithParam<PointsWinCase> {};

TEST_P(PointsWinTest, ReachingTheTargetRecordsTheWinAndStops)
{
    MatchRig rig;
    rig.choosePlayers(ctl::RadioButton2);
    rig.controls.setValue(ctl::SpinEdit2, 150);
    rig.start(QStringLiteral("BATEAU"));
    EtatJeu& e = rig.etat();
    e.joueur = GetParam().joueur;
    (GetParam().joueur == 1 ? e.score1 : e.score2) = 100;
    e.numgrille = 4;
    e.solution = false;

    rig.engine.gagne();

    const QString won = pointsWonText(QString::fromLatin1(GetParam().name), 150, 4);
    EXPECT_EQ(rig.controls.items(ctl::ListBox3), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_TRUE(rig.controls.isVisible(ctl::qvlPanel1));
    EXPECT_TRUE(rig.controls.isVisible(ctl::RxLabel3));
    EXPECT_EQ(rig.text(ctl::button1), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::GradBtn1));
    EXPECT_FALSE(rig.running(ctl::horloge));
    EXPECT_EQ(e.numgrille, 5) << "the count goes on after the stop";
    EXPECT_EQ(e.longueur, 0) << "no grid follows";
}

INSTANTIATE_TEST_SUITE_P(
    Players, PointsWinTest,
    ::testing::Values(PointsWinCase{1, "JOUEUR 1"}, PointsWinCase{2, "JOUEUR 2"}));

} // namespace
} // namespace peldo::testing
