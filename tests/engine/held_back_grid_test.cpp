// SPDX-License-Identifier: GPL-3.0-or-later
// Grids held back by the message panel, the lost Super Partie, and clock ticks during the add-word question.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "match/result_texts.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


void winOnePlayerGame(MatchRig& rig)
{
    rig.start(QStringLiteral("BATEAU"));
    rig.find(QStringLiteral("CHEVAL"));
    rig.find();
    ASSERT_FALSE(rig.view.running);
    ASSERT_TRUE(rig.engine.messageShowing());
}

class LostTimedGameTest : public ::testing::TestWithParam<bool> {};

// "Ok" (Escape clicks it) on the message of a Super Partie lost on time ends the game, before or after its
// solution is revealed: "Commencer" again, the options open, no grid, nothing typed counts, and the end was told
// once, when the time ran out. The solution stays whole on the board; the next game plays grid after grid.
TEST_P(LostTimedGameTest, OkOnTheMessageEndsTheGame)
{
    const bool closeBeforeRevealEnds = GetParam();
    MatchRig rig;
    rig.chooseTimed(2, 1);
    rig.start(QStringLiteral("BATEAU"));
    rig.tickGameClock(60);
    ASSERT_TRUE(rig.state().showingSolution);
    ASSERT_EQ(rig.engine.phase(), GamePhase::TimeUp);

    rig.drawNext(QStringLiteral("CHEVAL")); // what a wrongly set-up grid would draw
    if (closeBeforeRevealEnds)
        rig.engine.messageOkClicked();
    rig.runReveal();
    if (!closeBeforeRevealEnds)
        rig.engine.messageOkClicked();

    EXPECT_EQ(rig.engine.phase(), GamePhase::NoGame);
    rig.expectGameOver();
    EXPECT_FALSE(rig.engine.messageShowing());
    EXPECT_FALSE(rig.view.messageShowing);
    EXPECT_EQ(rig.state().length, 0);
    EXPECT_NE(rig.state().secret, QByteArray("CHEVAL"));
    const int left = rig.state().gridLeft;
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(toBgr(rig.engine.board().image().pixel(67 * column + left - 10, 470)), kRed)
            << "solution cell " << column;
    EXPECT_EQ(rig.events.of(GameEventKind::GameEnded).size(), 1);
    EXPECT_EQ(rig.events.of(GameEventKind::GridEnded).size(), 1);
    rig.type(QStringLiteral("CHEVAL"));
    EXPECT_FALSE(rig.running(Clock::Reveal));
    EXPECT_EQ(rig.state().score1, 0);
    EXPECT_TRUE(rig.engine.list(PlayerList::Results).isEmpty());

    // "Commencer": the next game plays on normally, grid after grid.
    rig.platform.draws.clear();
    rig.start(QStringLiteral("DANSER"));
    EXPECT_EQ(rig.engine.phase(), GamePhase::Typing);
    EXPECT_EQ(rig.state().secret, QByteArray("DANSER"));
    rig.find(QStringLiteral("ETOILE"));
    EXPECT_EQ(rig.state().secret, QByteArray("ETOILE"));
    EXPECT_EQ(rig.view.score1, QStringLiteral("1 mot"));
}

INSTANTIATE_TEST_SUITE_P(CloseMessage, LostTimedGameTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "BeforeRevealEnds" : "Afterwards"); });

TEST(HeldBackGridTest, OkAfterAWonGameStartsNothing)
{
    MatchRig rig;
    winOnePlayerGame(rig);
    const QByteArray secret = rig.state().secret;

    const std::size_t eventsBefore = rig.events.events.size();
    rig.engine.messageOkClicked();
    EXPECT_FALSE(rig.view.messageShowing);
    EXPECT_EQ(rig.state().length, 0);
    EXPECT_EQ(rig.state().secret, secret);
    EXPECT_EQ(rig.events.events.size(), eventsBefore);
    rig.expectGameOver();
}

// A game started over the previous result's message: its grids wait while the message shows, and its
// "Ok" sets up the grid owed.
TEST(HeldBackGridTest, OkWhileAGameRunsSetsUpTheNextGrid)
{
    MatchRig rig;
    winOnePlayerGame(rig);

    rig.start(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL")) << "the first grid starts as usual";
    rig.find();
    EXPECT_EQ(rig.view.score1, QStringLiteral("50 pts"));
    EXPECT_EQ(rig.state().length, 0) << "no grid while the message shows";
    EXPECT_EQ(rig.engine.phase(), GamePhase::HeldBack);
    EXPECT_EQ(rig.view.gridNumber, 2);

    rig.type(QStringLiteral("CHEVAL"));
    EXPECT_FALSE(rig.running(Clock::Reveal)) << "the old secret cannot be found twice";
    EXPECT_EQ(rig.state().score1, 50);

    rig.drawNext(QStringLiteral("DANSER"));
    rig.engine.messageOkClicked();
    EXPECT_EQ(rig.state().secret, QByteArray("DANSER"));
    EXPECT_EQ(rig.state().row, 0);
    EXPECT_TRUE(rig.running(Clock::Game));
    EXPECT_EQ(rig.engine.phase(), GamePhase::Typing);
    EXPECT_EQ(rig.events.of(GameEventKind::GridStarted).size(), 4) << "two grids in each game";

    rig.find();
    const QString won = pointsWonText(QStringLiteral("JOUEUR 1"), 100, 2);
    EXPECT_EQ(rig.view.message, won);
    EXPECT_EQ(rig.engine.list(PlayerList::Results).size(), 2);
    EXPECT_EQ(rig.engine.list(PlayerList::Results).first(), rig.resultLine(won));
}

// With no grid in play there is no word to time out and no solution to reveal.
TEST(HeldBackGridTest, ClocksActOnNoGridWhileItIsHeldBack)
{
    MatchRig rig;
    rig.engine.setMessageShowing(true); // an earlier message was not closed
    rig.chooseTimed(10, 1);
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    rig.find();
    ASSERT_EQ(rig.state().length, 0);
    const int row = rig.state().row;

    for (int second = 0; second < 60; ++second) {
        rig.tickWordClock();
        rig.tickGameClock();
    }
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.view.message, timedLostText(1, 1, QStringLiteral("JOUEUR 1")));
    EXPECT_EQ(rig.state().row, row);
    EXPECT_FALSE(rig.state().showingSolution);
    EXPECT_FALSE(rig.running(Clock::Reveal));
    EXPECT_EQ(rig.events.of(GameEventKind::GridEnded).size(), 1) << "no solution grid ends";

    rig.engine.messageOkClicked();
    EXPECT_EQ(rig.state().length, 0) << "the lost game stays over";
    rig.expectGameOver();
}

// The clocks keep ticking while the add-word question is open; none of their ticks may act then.
TEST(AddWordQuestionTest, ClockTicksDuringTheQuestionAreIgnored)
{
    MatchRig rig;
    rig.changeOptions([](GameOptions& o) { o.addWordsDuringGame = true; });
    rig.chooseTimed(10, 1);
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    rig.tickGameClock(50);

    int ticksDuringQuestion = 0;
    rig.platform.whileConfirming = [&rig, &ticksDuringQuestion] {
        for (int second = 0; second < 20; ++second) {
            rig.engine.wordClockTick();
            rig.engine.gameClockTick();
            ++ticksDuringQuestion;
        }
    };
    rig.platform.answers.push_back(true);
    rig.type(QStringLiteral("BOUGIE")); // unknown, starts like the secret: the question is asked
    rig.platform.whileConfirming = nullptr;

    ASSERT_EQ(rig.platform.questions.size(), 1);
    EXPECT_EQ(ticksDuringQuestion, 20);
    EXPECT_EQ(rig.state().row, 1) << "no second word for the row";
    EXPECT_EQ(rig.state().proposal, QByteArray("BOUGIE"));
    EXPECT_EQ(rig.countCue(kCueTimeOut), 0);
    EXPECT_EQ(rig.countCue(kCueGameOver), 0) << "the game did not end under the question";
    EXPECT_EQ(rig.state().gameSecondsLeft, 10);
    EXPECT_TRUE(rig.engine.list(PlayerList::AddedWords).contains(QStringLiteral("BOUGIE")));
    EXPECT_TRUE(rig.running(Clock::Reveal));

    // Afterwards the clocks act again, and the game ends once.
    rig.runReveal();
    rig.tickGameClock(10);
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.view.message, timedLostText(0, 1, QStringLiteral("JOUEUR 1")));
    rig.tickGameClock(3);
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
}

} // namespace
} // namespace peldo::testing
