// SPDX-License-Identifier: GPL-3.0-or-later
// The start button and the end of a grid.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "match/result_texts.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

TEST(StartTest, SetsUpTheGameFromTheOptions)
{
    MatchRig rig;
    rig.changeOptions([](GameOptions& o) {
        o.name1 = QStringLiteral("ANNE");
        o.name2 = QStringLiteral("ANCIEN");
        o.minutes = 3;
    });

    rig.start(QStringLiteral("BATEAU"));

    // The game-start cue is checked as the first cue played, before anything else the start may
    // sound.
    EXPECT_EQ(rig.sound.cues().front(), kCueGameStart);
    // The window closes the panels over the grid and moves the focus to "Voir Scores" on these.
    EXPECT_EQ(rig.view.startsOrStops, 1);
    EXPECT_EQ(rig.view.gamesStarted, 1);
    EXPECT_EQ(rig.view.startedWith, rig.engine.playerOptions());
    EXPECT_TRUE(rig.view.running) << "\"Stopper\", the options and \"Mot du jour\" closed";
    EXPECT_TRUE(rig.engine.gameRunning());
    EXPECT_EQ(rig.engine.playerName(1), QStringLiteral("ANNE"));
    EXPECT_TRUE(rig.engine.playerName(2).isEmpty()) << "one player";
    // Three minutes from the options give 3 × 60 = 180 seconds, and that one value reaches the
    // engine's count, the bar's maximum and the caption alike.
    EXPECT_EQ(rig.state().gameSecondsLeft, 180);
    EXPECT_EQ(rig.view.gameTimeMaximum, 180);
    EXPECT_EQ(rig.view.gameSeconds, 180);
    EXPECT_EQ(rig.state().gridNumber, 1);
    EXPECT_EQ(rig.view.gridNumber, 1);
    EXPECT_EQ(rig.view.score1, QStringLiteral("0"));
    EXPECT_EQ(rig.view.score2, QStringLiteral("0"));
    EXPECT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.view.turn, QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(rig.engine.turnText(), rig.view.turn);
    EXPECT_EQ(rig.view.turnPlayer, 1) << "the turn label on the left";
    EXPECT_EQ(rig.engine.phase(), GamePhase::Typing);
    EXPECT_TRUE(rig.running(Clock::Game));
    EXPECT_TRUE(rig.running(Clock::Word));
    EXPECT_FALSE(rig.running(Clock::Reveal));
    // The rig's idea of each clock and the window's timer must agree for all three, or a tick
    // would reach an engine that thinks its clock is stopped.
    for (Clock clock : {Clock::Reveal, Clock::Game, Clock::Word})
        EXPECT_EQ(rig.platform.running(clock), rig.running(clock)) << "the window's timer " << int(clock);
    // Only the first three events are compared, in this order; the GridStarted that follows is
    // checked in FirstPlayerTest.
    EXPECT_EQ(rig.events.lines.mid(0, 3),
              (QStringList{QStringLiteral("GameStarted players=one timed=0"),
                           QStringLiteral("ScoresChanged score1=0 score2=0"),
                           QStringLiteral("TurnPassed player=1")}));
}

// Starting a game does not close an open message; the held-back tests rely on this, since grids
// found under that message wait for its "Ok".
TEST(StartTest, MessagePanelIsLeftShowing)
{
    MatchRig rig;
    rig.engine.setMessageShowing(true);
    rig.start(QStringLiteral("BATEAU"));
    EXPECT_TRUE(rig.engine.messageShowing());
    EXPECT_TRUE(rig.view.messageShowing);
}

TEST(RevealSpeedTest, GivesTheRevealTickItsInterval)
{
    // Each option is tried in a fresh rig so the second start cannot inherit the first one's
    // interval.
    for (const bool slow : {true, false}) {
        MatchRig rig;
        rig.changeOptions([slow](GameOptions& o) { o.slowReveal = slow; });
        rig.start(QStringLiteral("BATEAU"));
        // The slow reveal gives 200 and the normal one 125, and both the engine's state and the
        // platform's timer must carry the same value.
        const int interval = slow ? 200 : 125;
        EXPECT_EQ(rig.state().revealInterval, interval) << "slow " << slow;
        EXPECT_EQ(rig.platform.revealInterval, interval) << "slow " << slow;
    }
}

// draw is handed to the start as the first-player draw; first is whose turn the game then opens
// with.
struct FirstPlayerCase {
    Players mode;
    int draw;
    int first;
};

class FirstPlayerTest : public ::testing::TestWithParam<FirstPlayerCase> {};

TEST_P(FirstPlayerTest, TwoPlayerGamesDrawWhoBegins)
{
    const FirstPlayerCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.mode);
    rig.start(QStringLiteral("BATEAU"), c.draw);
    EXPECT_EQ(rig.state().player, c.first);
    EXPECT_EQ(rig.view.turnPlayer, c.first) << "the turn label on the side of the player";
    EXPECT_EQ(rig.view.turn, QStringLiteral("À JOUEUR %1 de jouer").arg(c.first));
    EXPECT_EQ(rig.engine.playerName(2), QStringLiteral("JOUEUR 2"));
    // The given letters are B, the first of BATEAU, then five spaces for the hidden ones; the
    // player named is the one the draw picked.
    EXPECT_EQ(rig.events.of(GameEventKind::GridStarted),
              QStringList{QStringLiteral("GridStarted length=6 player=%1 given=\"B     \"").arg(c.first)});
}

// In both two-player modes a draw of 0 makes player 2 begin and a draw of 1 player 1.
INSTANTIATE_TEST_SUITE_P(Draws, FirstPlayerTest,
                         ::testing::Values(FirstPlayerCase{Players::TakingTurns, 0, 2},
                                           FirstPlayerCase{Players::TakingTurns, 1, 1},
                                           FirstPlayerCase{Players::SharingGrid, 0, 2},
                                           FirstPlayerCase{Players::SharingGrid, 1, 1}));

// Each loop clicks twice, start then stop, so every game draws its first player anew from the
// rig's seeded draws.
TEST(FirstPlayerTest, EachPlayerBeginsAboutHalfTheGames)
{
    MatchRig rig;
    rig.choosePlayers(Players::TakingTurns);
    int secondBegins = 0;
    for (int game = 0; game < 100; ++game) {
        rig.engine.startOrStopClicked(); // start, with the rig's seeded draws
        secondBegins += rig.state().player == 2;
        rig.engine.startOrStopClicked(); // stop
    }
    // The bounds of 30 and 70 out of 100 leave room for the draw's spread while still catching a
    // draw stuck on one player.
    EXPECT_GT(secondBegins, 30);
    EXPECT_LT(secondBegins, 70);
}

TEST(StopTest, StopsTheClocksAndTheRevealAndKeepsTheScores)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    // The first grid is found for 50 points and CHEVAL becomes the next secret; typing it starts a
    // reveal that one tick leaves half done.
    rig.find(QStringLiteral("CHEVAL"));
    rig.type(QStringLiteral("CHEVAL"));
    rig.engine.revealTick();
    ASSERT_TRUE(rig.running(Clock::Reveal)) << "a reveal is running";
    rig.engine.setMessageShowing(true);
    // Clearing the events here leaves only what the stop itself sends.
    rig.events.clear();

    rig.engine.startOrStopClicked();

    rig.expectGameOver();
    EXPECT_EQ(rig.engine.phase(), GamePhase::NoGame);
    EXPECT_EQ(rig.view.startsOrStops, 2);
    EXPECT_EQ(rig.view.score1, QStringLiteral("50 pts"));
    EXPECT_EQ(rig.engine.playerName(1), QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(rig.engine.messageShowing());
    EXPECT_TRUE(rig.view.messageShowing);
    // Neither the cut row nor the grid ends; the game ends with no result.
    EXPECT_EQ(rig.events.lines, QStringList{QStringLiteral("GameEnded won=0 text=\"\"")});
    EXPECT_TRUE(rig.engine.list(PlayerList::Results).isEmpty());
    // The one word-found cue is the first grid's; the reveal cut by the stop never reaches its
    // end, so CHEVAL is not counted as found.
    EXPECT_EQ(rig.countCue(kCueWordFound), 1);
}

// ---- The end of a grid, found or failed ----

struct GridEndCase {
    const char* name;
    Players players;
    int firstPlayerDraw;
    bool found;
    int playerAtTheEnd; // who proposed the last row
    const char* s1;     // as the score fields are told
    const char* s2;
    // Whose turn the second grid opens with.
    int playerAfter;
};

class GridEndTest : public ::testing::TestWithParam<GridEndCase> {};

// Whatever the end, the second grid is set up at once with the next secret, CHEVAL, since no
// message panel was showing.
TEST_P(GridEndTest, ScoresAFoundWordAndPassesTheTurnOnAFailedGrid)
{
    const GridEndCase& c = GetParam();
    MatchRig rig;
    rig.choosePlayers(c.players);
    rig.start(QStringLiteral("BATEAU"), c.firstPlayerDraw);

    if (c.found)
        rig.find(QStringLiteral("CHEVAL"));
    else
        rig.fail(QStringLiteral("CHEVAL"));

    const QStringList ended = rig.events.of(GameEventKind::GridEnded);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended[0].contains(QStringLiteral("player=%1 ").arg(c.playerAtTheEnd))) << ended[0].toStdString();
    EXPECT_EQ(rig.countCue(kCueWordFound), c.found ? 1 : 0);
    EXPECT_EQ(rig.waitedCount(kCueNotFound), c.found ? 0 : 1);
    EXPECT_EQ(rig.view.score1, QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.view.score2, QString::fromUtf8(c.s2));
    EXPECT_EQ(rig.state().player, c.playerAfter);
    EXPECT_EQ(rig.view.turnPlayer, c.playerAfter);
    EXPECT_EQ(rig.state().gridNumber, 2);
    EXPECT_EQ(rig.view.gridNumber, 2);
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));
    EXPECT_TRUE(rig.view.running);
    EXPECT_FALSE(rig.engine.messageShowing());
    EXPECT_FALSE(rig.view.messageShowing);
}

// A found grid keeps the turn, as in TurnsSecondFinds, where player 2 begins and stays; a failed
// grid taken in turns passes it, so player 1 failing hands grid 2 to player 2.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GridEndTest,
    ::testing::Values(GridEndCase{"OnePlayerFound", Players::One, 1, true, 1, "50 pts", "0 pts", 1},
                      GridEndCase{"OnePlayerFailed", Players::One, 1, false, 1, "0 pts", "0 pts", 1},
                      GridEndCase{"TurnsSecondFinds", Players::TakingTurns, 0, true, 2, "0 pts", "50 pts", 2},
                      GridEndCase{"TurnsFailed", Players::TakingTurns, 1, false, 1, "0 pts", "0 pts", 2},
                      // Rows 1 to 5 pass the turn: player 2 proposed the sixth.
                      GridEndCase{"SharedFailed", Players::SharingGrid, 1, false, 2, "0 pts", "0 pts", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// foundBefore is how many grids are found, in order, before the last one; each find draws the next
// word of the list as the following secret.
struct WordCountCase {
    int foundBefore;
    bool found;
    const char* s1; // as the score field is told
};

class WordCountTest : public ::testing::TestWithParam<WordCountCase> {};

// The timed game scores in words, not points: with two found and the third failed the field stays
// "2 mots", and the absent second player's field shows "0".
TEST_P(WordCountTest, TimedGameCountsWords)
{
    const WordCountCase& c = GetParam();
    MatchRig rig;
    rig.chooseTimed(30, 5);
    rig.start(QStringLiteral("ARBRES"));
    const QStringList next = {"BATEAU", "CHEVAL", "DANSER"};
    for (int i = 0; i < c.foundBefore; ++i)
        rig.find(next.at(i));

    // find and fail both take the next secret to draw, so FLEURS is in play afterwards in every
    // case, as the last check shows.
    if (c.found)
        rig.find(QStringLiteral("FLEURS"));
    else
        rig.fail(QStringLiteral("FLEURS"));

    EXPECT_EQ(rig.view.score1, QString::fromUtf8(c.s1));
    EXPECT_EQ(rig.view.score2, QStringLiteral("0"));
    EXPECT_FALSE(rig.state().targetReached);
    EXPECT_EQ(rig.state().secret, QByteArray("FLEURS"));
}

INSTANTIATE_TEST_SUITE_P(Words, WordCountTest,
                         ::testing::Values(WordCountCase{0, false, "0"}, WordCountCase{0, true, "1 mot"},
                                           WordCountCase{1, true, "2 mots"}, WordCountCase{2, false, "2 mots"}));

class PointsWinTest : public ::testing::TestWithParam<int> {};

// The other player fails the first grid; the winner then finds three: 150 points at the fourth grid.
TEST_P(PointsWinTest, ReachingTheTargetRecordsTheWinAndStops)
{
    const int winner = GetParam();
    MatchRig rig;
    // The platform's date is what prefixes the result line written below.
    rig.platform.date = QStringLiteral("01/04/2022");
    rig.choosePlayers(Players::TakingTurns);
    rig.changeOptions([](GameOptions& o) { o.targetPoints = 150; });
    // A draw of 0 makes player 2 begin and 1 player 1, so the loser always opens and fails ARBRES,
    // and the turn passes to the winner.
    rig.start(QStringLiteral("ARBRES"), winner == 1 ? 0 : 1);
    rig.fail(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.state().player, winner);
    // Finding BATEAU, then CHEVAL, then DANSER gives 50, 100 and 150 points on grids 2, 3 and 4;
    // the view still runs after 100 because the target is 150.
    rig.find(QStringLiteral("CHEVAL"));
    rig.find(QStringLiteral("DANSER"));
    ASSERT_TRUE(rig.view.running);
    rig.find();

    const QString won = pointsWonText(QStringLiteral("JOUEUR %1").arg(winner), 150, 4);
    EXPECT_EQ(rig.engine.list(PlayerList::Results), QStringList{QStringLiteral("Le 01/04/2022 ") + won});
    EXPECT_EQ(rig.view.message, won);
    EXPECT_TRUE(rig.view.messageRecorded) << "under \"Fin de la partie\"";
    EXPECT_TRUE(rig.engine.messageShowing());
    EXPECT_EQ(rig.events.of(GameEventKind::GameEnded),
              QStringList{QStringLiteral("GameEnded won=1 text=\"%1\"").arg(won)});
    rig.expectGameOver();
    // The fourth find raised the grid count to 5 before the target stopped the game, yet only four
    // grids ever started.
    EXPECT_EQ(rig.state().gridNumber, 5) << "the count goes on after the stop";
    EXPECT_EQ(rig.state().length, 0) << "no grid follows";
    EXPECT_EQ(rig.events.of(GameEventKind::GridStarted).size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Players, PointsWinTest, ::testing::Values(1, 2));

} // namespace
} // namespace peldo::testing
