// SPDX-License-Identifier: GPL-3.0-or-later
// Playing against the clocks, in whole games: the Super Partie won and lost, and the per-word time limit in
// each way of playing. The result texts themselves are checked to the letter in match_texts_test.cpp.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "match/result_texts.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

const QString kPlayer1 = QStringLiteral("JOUEUR 1");

// ---- Super Partie won ----

struct TimedWinCase {
    const char* name;
    int minutes;
    int beforeFirstWord;  // seconds ticked before each of the two words is found
    int beforeSecondWord;
    int elapsed; // the time recorded: the target word makes the clock count one more second
};

void PrintTo(const TimedWinCase& c, std::ostream* out) { *out << c.name; }

class TimedWinTest : public ::testing::TestWithParam<TimedWinCase> {};

TEST_P(TimedWinTest, TheTargetWordCountsOneMoreSecondAndTheWinIsRecorded)
{
    const TimedWinCase& c = GetParam();
    MatchRig rig;
    rig.chooseTimed(2, c.minutes);
    rig.start(QStringLiteral("BATEAU"));
    rig.tickGameClock(c.beforeFirstWord);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.view.score1, QStringLiteral("1 mot"));
    rig.tickGameClock(c.beforeSecondWord);
    rig.find();

    const QString won = timedWonText(2, c.elapsed, kPlayer1);
    EXPECT_EQ(rig.state().gameSecondsLeft, c.minutes * 60 - c.elapsed);
    EXPECT_EQ(rig.view.message, won);
    EXPECT_TRUE(rig.view.messageRecorded) << "under \"Fin de la partie\"";
    EXPECT_EQ(rig.engine.list(PlayerList::Results), QStringList{rig.resultLine(won)});
    EXPECT_EQ(rig.view.score1, QStringLiteral("2 mots"));
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.events.of(GameEventKind::GameEnded),
              QStringList{QStringLiteral("GameEnded won=1 text=\"%1\"").arg(won)});
    rig.expectGameOver();
}

INSTANTIATE_TEST_SUITE_P(Elapsed, TimedWinTest,
                         ::testing::Values(TimedWinCase{"halfAMinute", 1, 20, 9, 30},
                                           TimedWinCase{"bothWordsInTheSameSecond", 1, 0, 30, 31},
                                           TimedWinCase{"atTheLastSecond", 1, 30, 29, 60},
                                           TimedWinCase{"aFullMinuteOfTwo", 2, 0, 59, 60},
                                           TimedWinCase{"overTwoMinutes", 5, 100, 24, 125}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Super Partie lost ----

struct TimedLossCase {
    const char* name;
    int wordsFound;
    bool lastWordBeingRevealed; // the right word was typed and is being revealed when the time runs out
    const char* score;          // as the score field is told
};

void PrintTo(const TimedLossCase& c, std::ostream* out) { *out << c.name; }

class TimedLossTest : public ::testing::TestWithParam<TimedLossCase> {};

// The time runs out: the loss shows unrecorded, the solution is revealed in row 7, and the game waits for
// "Stopper" (or the message's "Ok"). A word whose reveal the end interrupts does not count, and the cell it
// was showing takes its colour rather than staying white.
TEST_P(TimedLossTest, ShowsTheLossUnrecordedAndRevealsTheSolutionInRowSeven)
{
    const TimedLossCase& c = GetParam();
    MatchRig rig;
    rig.chooseTimed(10, 1);
    rig.start(QStringLiteral("ARBRES"));
    const QStringList next = {"BATEAU", "CHEVAL", "DANSER", "ETOILE"};
    for (int i = 0; i < c.wordsFound; ++i)
        rig.find(next.at(i));
    rig.tickGameClock(59);
    EXPECT_EQ(rig.countCue(kCueGameOver), 0);
    EXPECT_TRUE(rig.running(Clock::Game));
    const QByteArray secret = rig.state().secret;
    const int cutRow = rig.state().row + 1;
    if (c.lastWordBeingRevealed) {
        rig.type(QString::fromLatin1(secret));
        rig.engine.revealTick();
        rig.engine.revealTick();
    }

    rig.tickGameClock();

    const QString lost = timedLostText(c.wordsFound, 1, kPlayer1);
    EXPECT_EQ(rig.view.message, lost);
    EXPECT_FALSE(rig.view.messageRecorded) << "no \"Fin de la partie\" title";
    EXPECT_TRUE(rig.view.messageShowing);
    EXPECT_TRUE(rig.engine.messageShowing());
    EXPECT_TRUE(rig.engine.list(PlayerList::Results).isEmpty());
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.events.of(GameEventKind::GameEnded),
              QStringList{QStringLiteral("GameEnded won=0 text=\"%1\"").arg(lost)});
    EXPECT_EQ(rig.engine.phase(), GamePhase::TimeUp);
    EXPECT_EQ(rig.state().row, 7);
    EXPECT_TRUE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().proposal, secret);
    EXPECT_FALSE(rig.running(Clock::Game));
    EXPECT_FALSE(rig.running(Clock::Word));
    ASSERT_TRUE(rig.running(Clock::Reveal)) << "the solution is being revealed";

    const int left = rig.state().gridLeft;
    rig.runReveal();
    EXPECT_EQ(rig.waitedCount(kCueNotFound), 1);
    EXPECT_EQ(rig.countCue(kCueWordFound), c.wordsFound);
    EXPECT_EQ(rig.view.score1, QString::fromUtf8(c.score));
    for (int column = 1; column <= 6; ++column) {
        const QRgb pixel = rig.engine.board().image().pixel(67 * column + left - 10, 470);
        EXPECT_EQ(toBgr(pixel), kRed) << "solution cell " << column;
        const QPoint band = fillSeed(left, column, cutRow);
        if (c.lastWordBeingRevealed) {
            EXPECT_NE(rig.engine.board().colorAt(band.x(), band.y()), kWhite)
                << "the band of the cut row's cell " << column;
        }
    }
    EXPECT_EQ(rig.state().length, 0);
    EXPECT_TRUE(rig.view.running) << "\"Stopper\": the player ends the lost game";
    const QStringList ended = rig.events.of(GameEventKind::GridEnded);
    ASSERT_EQ(ended.size(), c.wordsFound + 1);
    EXPECT_TRUE(ended.last().startsWith(QStringLiteral("GridEnded found=0 solution=%1 ")
                                            .arg(QString::fromLatin1(secret))))
        << ended.last().toStdString();

    rig.events.clear();
    rig.engine.startOrStopClicked();
    rig.expectGameOver();
    EXPECT_TRUE(rig.events.lines.isEmpty()) << "the end was told when the time ran out";
}

INSTANTIATE_TEST_SUITE_P(Words, TimedLossTest,
                         ::testing::Values(TimedLossCase{"noWord", 0, false, "0"},
                                           TimedLossCase{"oneWordTheSecondCutShort", 1, true, "1 mot"},
                                           TimedLossCase{"threeWords", 3, false, "3 mots"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Per-word time limit ----

struct WordTimeOutCase {
    const char* name;
    Players players;
    bool spendsARow;           // else it passes the turn
    int turnAfterTheFailedGrid; // when six time-outs fail the grid
};

void PrintTo(const WordTimeOutCase& c, std::ostream* out) { *out << c.name; }

class WordTimeOutTest : public ::testing::TestWithParam<WordTimeOutCase> {};

// Six words in a row take too long. Each time-out erases the typed letters, restarts the word's time and
// either spends the row (its known letters are revealed as its word, and the sixth fails the grid) or, on
// a shared grid, passes the turn and spends nothing.
TEST_P(WordTimeOutTest, ErasesTheLettersThenSpendsTheRowOrPassesTheTurn)
{
    const WordTimeOutCase& c = GetParam();
    constexpr int kLimit = 5;
    MatchRig rig;
    rig.choosePlayers(c.players);
    rig.limitWordTime(kLimit);
    rig.start(QStringLiteral("BATEAU")); // player 1 begins
    ASSERT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.view.wordTimeMaximum, kLimit);

    for (int timeOut = 1; timeOut <= 6; ++timeOut) {
        SCOPED_TRACE(timeOut);
        if (timeOut == 6)
            rig.drawNext(QStringLiteral("CHEVAL"));
        rig.type(QStringLiteral("BAT"));
        EXPECT_FALSE(rig.entryRowBlank(3));
        rig.tickWordClock(kLimit - 1);
        EXPECT_EQ(rig.state().wordSecondsLeft, 1);
        EXPECT_EQ(rig.view.wordSeconds, 1);
        EXPECT_EQ(rig.state().typedCount, 3);
        EXPECT_EQ(rig.countCue(kCueTimeOut), timeOut - 1);

        rig.tickWordClock();
        EXPECT_EQ(rig.countCue(kCueTimeOut), timeOut);
        EXPECT_EQ(rig.state().typedCount, 0);
        EXPECT_TRUE(rig.state().typed.isEmpty());
        EXPECT_EQ(rig.state().wordSecondsLeft, kLimit);
        EXPECT_EQ(rig.view.wordSeconds, kLimit);
        if (c.spendsARow) {
            EXPECT_EQ(rig.state().row, timeOut);
            EXPECT_TRUE(rig.running(Clock::Reveal)) << "the known letters are revealed as the row's word";
            rig.tickWordClock(10);
            EXPECT_EQ(rig.state().wordSecondsLeft, kLimit) << "no time passes for a word during its reveal";
            rig.runReveal();
            if (timeOut < 6) {
                EXPECT_EQ(rig.state().player, 1);
            }
        } else {
            EXPECT_EQ(rig.state().row, 0);
            EXPECT_FALSE(rig.running(Clock::Reveal)) << "passing the turn submits nothing";
            EXPECT_TRUE(rig.entryRowBlank(3)) << "the letters typed are erased";
            EXPECT_EQ(rig.state().player, timeOut % 2 == 1 ? 2 : 1);
        }
    }

    if (c.spendsARow) {
        EXPECT_EQ(rig.waitedCount(kCueNotFound), 1);
        EXPECT_EQ(rig.state().gridNumber, 2);
        EXPECT_EQ(rig.state().score1, 0);
        EXPECT_EQ(rig.state().player, c.turnAfterTheFailedGrid);
        EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));
        EXPECT_EQ(rig.state().row, 0);
    } else {
        EXPECT_EQ(rig.waitedCount(kCueNotFound), 0);
        EXPECT_EQ(rig.state().gridNumber, 1);
        EXPECT_EQ(rig.state().secret, QByteArray("BATEAU"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WordTimeOutTest,
                         ::testing::Values(WordTimeOutCase{"OnePlayer", Players::One, true, 1},
                                           WordTimeOutCase{"TakingTurns", Players::TakingTurns, true, 2},
                                           WordTimeOutCase{"SharedGrid", Players::SharingGrid, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The known letters a time-out submits are the secret itself once every letter is known: the word is found.
TEST(WordTimeOutTest, WithEveryLetterKnownFindsTheWord)
{
    MatchRig rig;
    rig.setWords(6, kSixLetterWords + QStringList{QStringLiteral("BATEAX"), QStringLiteral("BXXXXU")});
    rig.limitWordTime(10);
    rig.start(QStringLiteral("BATEAU"));
    rig.propose(QStringLiteral("BATEAX"));
    rig.propose(QStringLiteral("BXXXXU"));
    ASSERT_EQ(rig.state().knownLetters.left(6), QByteArray("BATEAU"));

    rig.drawNext(QStringLiteral("CHEVAL"));
    rig.tickWordClock(10);
    rig.runReveal();
    EXPECT_EQ(rig.countCue(kCueWordFound), 1);
    EXPECT_EQ(rig.view.score1, QStringLiteral("50 pts"));
    EXPECT_EQ(rig.events.of(GameEventKind::GridEnded),
              QStringList{QStringLiteral("GridEnded found=1 solution=BATEAU row=3 player=1 score=50")});
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));
}

// One letter typed when the clock of a Super Partie runs out: the letters leave the entry row before the
// solution goes there, so a Backspace afterwards has nothing to erase and leaves the solution whole.
TEST(LostSuperPartie, ClearsTheLettersTypedBeforeTheSolution)
{
    MatchRig rig;
    rig.chooseTimed(2, 1);
    rig.start(QStringLiteral("BATEAU"));
    rig.type(QStringLiteral("B"));
    ASSERT_EQ(rig.state().typedCount, 1);
    rig.tickGameClock(60);
    ASSERT_TRUE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_TRUE(rig.state().typed.isEmpty());
    rig.runReveal();
    const QImage solution = rig.engine.board().image();
    rig.type(QStringLiteral("\b"));
    EXPECT_EQ(rig.engine.board().image(), solution);
    rig.expectInvariants();
}

} // namespace
} // namespace peldo::testing
