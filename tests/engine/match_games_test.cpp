// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the engine: typed words, full reveals, clocks ticked by hand.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "grid/geometry.h"
#include "match/result_texts.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


// A proposal of six Z letters, used below as a wrong word against six-letter secrets; six of them
// in a row fail a grid.
const QString kWrong = QStringLiteral("ZZZZZZ");

// ---- Points game ----

struct PointsRunCase {
    const char* outcomes; // one letter per grid: F found, X failed
    int grids;
};

// Each case is a sequence of found and failed grids ending on the win, with the number of grids
// the win text must count.
class OnePlayerPointsGameTest : public ::testing::TestWithParam<PointsRunCase> {};

// Each found grid scores 50, so the second find reaches the target of 100, and failed grids still
// count as grids played.
TEST_P(OnePlayerPointsGameTest, WinsAtTheTargetCountingEveryGridPlayed)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const QString outcomes = QString::fromLatin1(GetParam().outcomes);
    for (int i = 0; i < outcomes.size(); ++i) {
        // This is the secret drawn for the following grid. The last grid draws nothing because the
        // win ends the game. For "FXF": grid 1 draws kSixLetterWords[0], grid 2 draws [1], and
        // grid 3 draws an empty word.
        const QString next = i + 1 < outcomes.size() ? kSixLetterWords.at(i) : QString();
        if (outcomes.at(i) == QLatin1Char('F'))
            rig.find(next);
        else
            rig.fail(next);
    }

    // The win text takes the player's name, the 100 points and the grids played; for "XXFF" that
    // is 4.
    const QString won = pointsWonText(QStringLiteral("JOUEUR 1"), 100, GetParam().grids);
    EXPECT_EQ(rig.text(ctl::messageText), won);
    EXPECT_TRUE(rig.controls.isVisible(ctl::messageTitle));
    // The results list holds exactly one line: the won text prefixed with the rig's fixed day.
    EXPECT_EQ(rig.controls.items(ctl::resultsList), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("100 PTS"));
    EXPECT_EQ(rig.text(ctl::score2Field), QStringLiteral("0 PTS"));
    // A one-player game leaves the second player's name empty.
    EXPECT_TRUE(rig.text(ctl::player2Name).isEmpty());
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À JOUEUR 1 de jouer"));
    // Only the two finds play the word-found cue; the failed grids in "FXF" and "XXFF" add none.
    EXPECT_EQ(rig.countCue(kCueWordFound), 2);
    EXPECT_EQ(rig.countCue(kCueGameStart), 1);
    rig.expectGameOver();

    // No grid follows the win: the keyboard is dead until the next start.
    rig.type(QStringLiteral("ARBRES"));
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_FALSE(rig.running(ctl::revealTimer));
}

// The three cases win after 0, 1 and 2 failed grids.
INSTANTIATE_TEST_SUITE_P(Grids, OnePlayerPointsGameTest,
                         ::testing::Values(PointsRunCase{"FF", 2}, PointsRunCase{"FXF", 3}, PointsRunCase{"XXFF", 4}));

TEST(TwoPlayerPointsGameTest, PlayerTwosWinIsToldAndRecordedWithPlayerTwosText)
{
    MatchRig rig;
    rig.choosePlayers(ctl::playersTakingTurns);
    // A draw of 0 hands the first turn to player 2.
    rig.start(QStringLiteral("BATEAU"), /*firstPlayerDraw=*/0); // player 2 begins
    ASSERT_EQ(rig.state().player, 2);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.state().player, 2) << "a finder keeps the turn";
    // This is the winning grid, so no next secret is drawn.
    rig.find();

    const QString won = pointsWonText(QStringLiteral("JOUEUR 2"), 100, 2);
    EXPECT_EQ(rig.text(ctl::messageText), won);
    EXPECT_EQ(rig.controls.items(ctl::resultsList), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("0 PTS"));
    EXPECT_EQ(rig.text(ctl::score2Field), QStringLiteral("100 PTS"));
    rig.expectGameOver();
}

// In taking turns, wrong words keep the turn; only failing all six rows passes it.
TEST(TwoPlayerPointsGameTest, TakingTurnsOnlyAFailedGridPassesTheTurn)
{
    MatchRig rig;
    rig.choosePlayers(ctl::playersTakingTurns);
    rig.start(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.state().player, 1);

    rig.propose(kWrong);
    EXPECT_EQ(rig.state().player, 1) << "a wrong word keeps the turn";
    // Rows 2 to 5 are wrong too, and the sixth proposal below fails the grid and draws CHEVAL as
    // the next secret.
    for (int row = 2; row < 6; ++row)
        rig.propose(kWrong);
    rig.propose(kWrong, QStringLiteral("CHEVAL"));

    // The failed grid waits on the not-found cue once while its solution row is revealed.
    EXPECT_EQ(rig.waitedCount(kCueNotFound), 1) << "the solution row was shown";
    EXPECT_EQ(rig.countCue(kCueWordFound), 0);
    EXPECT_EQ(rig.state().player, 2);
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À JOUEUR 2 de jouer"));
    EXPECT_EQ(rig.text(ctl::gridLabel), QStringLiteral("Grille :2"));
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));

    // Player 2 starts from 0 points, so one find gives 50.
    rig.find(QStringLiteral("DANSER"));
    EXPECT_EQ(rig.state().player, 2);
    EXPECT_EQ(rig.text(ctl::score2Field), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("0 PTS"));
}

TEST(TwoPlayerPointsGameTest, SharingTheGridEveryWrongWordPassesTheTurn)
{
    MatchRig rig;
    rig.choosePlayers(ctl::playersSharingGrid);
    rig.start(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.state().player, 1);

    // On a shared grid each wrong word passes the turn: 1 to 2, then back to 1.
    rig.propose(kWrong);
    EXPECT_EQ(rig.state().player, 2);
    rig.propose(kWrong);
    EXPECT_EQ(rig.state().player, 1);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.state().player, 1) << "the finder plays first in the next grid";

    // Rows 1 to 5 pass the turn five times; the failed grid passes it once more.
    for (int row = 1; row < 6; ++row)
        rig.propose(kWrong);
    EXPECT_EQ(rig.state().player, 2);
    // After five passes from player 1 the turn is with 2. The sixth wrong word fails grid 2 and
    // passes once more to 1, and grid 3 starts with DANSER.
    rig.propose(kWrong, QStringLiteral("DANSER"));
    EXPECT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.state().gridNumber, 3);
    EXPECT_EQ(rig.state().secret, QByteArray("DANSER"));
}

// ---- Per-word time limit ----

TEST(WordTimeLimitTest, ATimeOutWithEveryLetterKnownFindsTheWord)
{
    MatchRig rig;
    // BATEAX and BXXXXU are added to the table so that they are accepted as words. Together they
    // reveal every letter of BATEAU: BATEA from the first and U from the second.
    rig.setWords(6, kSixLetterWords + QStringList{QStringLiteral("BATEAX"), QStringLiteral("BXXXXU")});
    rig.limitWordTime(10);
    rig.start(QStringLiteral("BATEAU"));
    rig.propose(QStringLiteral("BATEAX"));
    rig.propose(QStringLiteral("BXXXXU"));
    ASSERT_EQ(rig.state().knownLetters.left(6), QByteArray("BATEAU"));

    rig.drawNext(QStringLiteral("CHEVAL"));
    // With a 10-second limit, the tenth tick times the word out. The known letters it submits
    // equal the secret, so the word counts as found and scores 50.
    rig.tickWordClock(10);
    rig.runReveal();
    EXPECT_EQ(rig.countCue(kCueWordFound), 1);
    EXPECT_EQ(rig.text(ctl::score1Field), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));
}

} // namespace
} // namespace peldo::testing
