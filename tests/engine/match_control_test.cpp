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
    rig.controls.setText(ctl::nameField1, QStringLiteral("ANNE"));
    rig.controls.setValue(ctl::minutesField, 3);
    for (auto panel : {ctl::optionsPanel, ctl::dictionaryPanel, ctl::resultsPanel, ctl::helpPanel})
        rig.controls.setVisible(panel, true);
    rig.controls.setText(ctl::player2Name, QStringLiteral("ANCIEN"));

    rig.start(QStringLiteral("BATEAU"));

    const FakeControls& k = rig.controls;
    EXPECT_EQ(rig.sound.cues().front(), kCueGameStart);
    EXPECT_EQ(k.focus, ctl::scoresButton);
    EXPECT_EQ(rig.text(ctl::startButton), QStringLiteral("Stopper"));
    EXPECT_FALSE(k.isEnabled(ctl::optionsButton));
    for (auto panel : {ctl::optionsPanel, ctl::dictionaryPanel, ctl::resultsPanel, ctl::helpPanel})
        EXPECT_FALSE(k.isVisible(panel));
    EXPECT_EQ(rig.text(ctl::player1Name), QStringLiteral("ANNE"));
    EXPECT_TRUE(rig.text(ctl::player2Name).isEmpty()) << "one player";
    EXPECT_EQ(rig.state().gameSecondsLeft, 180);
    EXPECT_EQ(k.maximum(ctl::gameTimeBar), 180);
    EXPECT_EQ(k.position(ctl::gameTimeBar), 180);
    EXPECT_EQ(rig.state().gridNumber, 1);
    EXPECT_EQ(rig.text(ctl::gridLabel), QStringLiteral("Grille :1"));
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("0"));
    EXPECT_EQ(rig.text(ctl::score2Field), QStringLiteral("0"));
    EXPECT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(k.left(ctl::turnLabel), 41);
    EXPECT_TRUE(rig.running(ctl::gameClockTimer));
    EXPECT_TRUE(rig.running(ctl::wordClockTimer));
    EXPECT_FALSE(rig.running(ctl::revealTimer));
}

TEST(StartTest, MessagePanelIsLeftShowing)
{
    MatchRig rig;
    rig.controls.setVisible(ctl::messagePanel, true);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_TRUE(rig.controls.isVisible(ctl::messagePanel));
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
    EXPECT_EQ(rig.state().revealInterval, GetParam().interval);
    EXPECT_EQ(rig.controls.interval(ctl::revealTimer), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RevealSpeedTest,
                         ::testing::Values(SpeedCase{ctl::slowReveal, 200}, SpeedCase{ctl::fastReveal, 125}));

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
    EXPECT_EQ(rig.state().player, c.first);
    EXPECT_EQ(rig.controls.left(ctl::turnLabel), c.labelLeft);
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À JOUEUR %1 de jouer").arg(c.first));
    EXPECT_EQ(rig.text(ctl::player2Name), QStringLiteral("JOUEUR 2"));
}

INSTANTIATE_TEST_SUITE_P(Draws, FirstPlayerTest,
                         ::testing::Values(FirstPlayerCase{ctl::playersTakingTurns, 0, 2, 790},
                                           FirstPlayerCase{ctl::playersTakingTurns, 1, 1, 41},
                                           FirstPlayerCase{ctl::playersSharingGrid, 0, 2, 790},
                                           FirstPlayerCase{ctl::playersSharingGrid, 1, 1, 41}));

TEST(FirstPlayerTest, EachPlayerBeginsAboutHalfTheGames)
{
    MatchRig rig;
    rig.choosePlayers(ctl::playersTakingTurns);
    int secondBegins = 0;
    for (int game = 0; game < 100; ++game) {
        rig.engine.startOrStopClicked(); // start, with the rig's seeded draws
        secondBegins += rig.state().player == 2;
        rig.engine.startOrStopClicked(); // stop
    }
    EXPECT_GT(secondBegins, 30);
    EXPECT_LT(secondBegins, 70);
}

TEST(StopTest, StopsTheClocksAndTheRevealAndKeepsTheScores)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    rig.controls.setEnabled(ctl::revealTimer, true); // a reveal is running
    rig.controls.setText(ctl::score1Field, QStringLiteral("50 pts"));
    rig.controls.setVisible(ctl::messagePanel, true);

    rig.engine.startOrStopClicked();

    for (auto timer : {ctl::revealTimer, ctl::gameClockTimer, ctl::wordClockTimer})
        EXPECT_FALSE(rig.running(timer));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::optionsButton));
    EXPECT_EQ(rig.text(ctl::startButton), QStringLiteral("Commencer"));
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.text(ctl::player1Name), QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(rig.controls.isVisible(ctl::messagePanel));
}

// ---- endGrid, with the grid's outcome set by hand ----

struct GridEndCase {
    const char* name;
    ToggleCtl players;
    bool found;
    int player;
    const char* s1; // as the score field shows it: in upper case
    const char* s2;
    int playerAfter;
};

class GridEndTest : public ::testing::TestWithParam<GridEndCase> {};

TEST_P(GridEndTest, ScoresAFoundWordAndPassesTheTurnOnAFailedGrid)
{
    const GridEndCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.players);
    rig.start(QStringLiteral("BATEAU"));
    GameState& e = rig.state();
    e.player = c.player;
    e.showingSolution = !c.found;

    rig.drawNext(QStringLiteral("CHEVAL"));
    rig.engine.endGrid();

    EXPECT_EQ(rig.countCue(kCueWordFound), c.found ? 1 : 0);
    EXPECT_EQ(rig.text(ctl::score1Field), QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.text(ctl::score2Field), QString::fromUtf8(c.s2));
    EXPECT_EQ(e.player, c.playerAfter);
    EXPECT_EQ(e.gridNumber, 2);
    EXPECT_EQ(rig.text(ctl::gridLabel), QStringLiteral("Grille :2"));
    EXPECT_EQ(rig.text(ctl::startButton), QStringLiteral("Stopper"));
    EXPECT_FALSE(rig.controls.isVisible(ctl::messagePanel));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GridEndTest,
    ::testing::Values(GridEndCase{"OnePlayerFound", ctl::onePlayer, true, 1, "50 PTS", "0 PTS", 1},
                      GridEndCase{"OnePlayerFailed", ctl::onePlayer, false, 1, "0 PTS", "0 PTS", 1},
                      GridEndCase{"TurnsSecondFinds", ctl::playersTakingTurns, true, 2, "0 PTS", "50 PTS", 2},
                      GridEndCase{"TurnsFailed", ctl::playersTakingTurns, false, 1, "0 PTS", "0 PTS", 2},
                      GridEndCase{"SharedFailed", ctl::playersSharingGrid, false, 2, "0 PTS", "0 PTS", 1}),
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
    rig.state().score1 = c.scoreBefore;
    rig.state().showingSolution = !c.found;
    rig.drawNext(QStringLiteral("CHEVAL"));

    rig.engine.endGrid();
    EXPECT_EQ(rig.text(ctl::score1Field), QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.text(ctl::score2Field), QStringLiteral("0"));
    EXPECT_FALSE(rig.state().targetReached);
}

INSTANTIATE_TEST_SUITE_P(Words, WordCountTest,
                         ::testing::Values(WordCountCase{0, false, "0"}, WordCountCase{0, true, "1 MOT"},
                                           WordCountCase{50, true, "2 MOTS"}, WordCountCase{100, false, "2 MOTS"}));

struct PointsWinCase {
    int player;
    const char* name;
};

class PointsWinTest : public ::testing::TestWithParam<PointsWinCase> {};

TEST_P(PointsWinTest, ReachingTheTargetRecordsTheWinAndStops)
{
    MatchRig rig;
    rig.choosePlayers(ctl::playersTakingTurns);
    rig.controls.setValue(ctl::pointsField, 150);
    rig.start(QStringLiteral("BATEAU"));
    GameState& e = rig.state();
    e.player = GetParam().player;
    (GetParam().player == 1 ? e.score1 : e.score2) = 100;
    e.gridNumber = 4;
    e.showingSolution = false;

    rig.engine.endGrid();

    const QString won = pointsWonText(QString::fromLatin1(GetParam().name), 150, 4);
    EXPECT_EQ(rig.controls.items(ctl::resultsList), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_TRUE(rig.controls.isVisible(ctl::messagePanel));
    EXPECT_TRUE(rig.controls.isVisible(ctl::messageTitle));
    EXPECT_EQ(rig.text(ctl::startButton), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::optionsButton));
    EXPECT_FALSE(rig.running(ctl::gameClockTimer));
    EXPECT_EQ(e.gridNumber, 5) << "the count goes on after the stop";
    EXPECT_EQ(e.length, 0) << "no grid follows";
}

INSTANTIATE_TEST_SUITE_P(
    Players, PointsWinTest,
    ::testing::Values(PointsWinCase{1, "JOUEUR 1"}, PointsWinCase{2, "JOUEUR 2"}));

} // namespace
} // namespace peldo::testing
