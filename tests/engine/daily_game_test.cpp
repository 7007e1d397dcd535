// SPDX-License-Identifier: GPL-3.0-or-later
// The word of the day in the engine: one grid on a given secret, under its own rules, ending the game with it.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

// The options a player may have left set: none of them changes the word of the day.
void setEveryOption(MatchRig& rig)
{
    rig.changeOptions([](GameOptions& o) {
        o.players = Players::TakingTurns;
        o.wordLength = 5;
        o.secondLetter = true; // "Donner 2 lettres"
        o.rareWords = true;    // "Mots rares"
        o.targetPoints = 100;
    });
    rig.limitWordTime(4);
}

TEST(DailyGame, PlaysItsOwnSecretForOnePlayerWithNeitherSecondLetterNorTimeLimit)
{
    MatchRig rig;
    setEveryOption(rig);
    const GameOptions chosen = rig.engine.playerOptions();
    rig.engine.startDaily(DailyGrid{3, "FLEURS"});

    EXPECT_EQ(rig.engine.phase(), GamePhase::Typing);
    EXPECT_EQ(rig.state().secret, QByteArray("FLEURS"));
    EXPECT_EQ(rig.state().length, 6);
    // Nothing was drawn: neither the secret, nor a first player, nor a second letter.
    EXPECT_TRUE(rig.platform.bounds.empty());
    EXPECT_EQ(rig.state().knownLetters.left(6), QByteArray("F     "));
    EXPECT_TRUE(rig.engine.playerName(2).isEmpty());
    EXPECT_EQ(rig.view.startedWith.players, Players::One);
    EXPECT_TRUE(rig.view.running) << "\"Mot du jour\" closed";
    EXPECT_EQ(rig.events.lines.first(), QStringLiteral("GameStarted players=one timed=0 daily=3"));
    // The word clock never runs out, and the options stay as the player left them.
    rig.tickWordClock(30);
    EXPECT_EQ(rig.state().row, 0);
    EXPECT_EQ(rig.engine.playerOptions(), chosen);
    EXPECT_TRUE(rig.engine.options().points());
    EXPECT_EQ(rig.engine.options().wordLength, 6);
}

TEST(DailyGame, EndsWithItsGridFoundOrNotLeavingTheGridOnTheBoard)
{
    struct Case {
        const char* name;
        std::function<void(MatchRig&)> play;
        bool found;
        int tries;
    };
    const Case cases[] = {
        {"found at the first try", [](MatchRig& rig) { rig.find(); }, true, 1},
        {"found at the sixth", [](MatchRig& rig) {
             for (int row = 1; row < 6; ++row)
                 rig.propose(QStringLiteral("FLEUVE"));
             rig.find();
         }, true, 6},
        {"six rows refused", [](MatchRig& rig) { rig.fail(); }, false, 6},
    };
    for (const Case& c : cases) {
        MatchRig rig;
        const EventRecorder& events = rig.events;
        rig.engine.startDaily(DailyGrid{3, "FLEURS"});
        const int paintsBefore = rig.view.paints;
        c.play(rig);

        rig.expectGameOver(); // "Mot du jour" open again
        EXPECT_EQ(rig.engine.phase(), GamePhase::NoGame) << c.name;
        EXPECT_EQ(rig.engine.daily().number, 0) << c.name;
        EXPECT_EQ(rig.state().score1, 0) << c.name;
        const QStringList ended = events.of(GameEventKind::GridEnded);
        ASSERT_EQ(ended.size(), 1) << c.name;
        EXPECT_TRUE(ended[0].startsWith(QStringLiteral("GridEnded found=%1 solution=FLEURS row=%2 ")
                                            .arg(int(c.found))
                                            .arg(c.tries)))
            << c.name;
        ASSERT_EQ(events.of(GameEventKind::GameEnded).size(), 1) << c.name;
        EXPECT_TRUE(rig.view.messages.isEmpty()) << c.name << ": its statistics show instead";
        EXPECT_TRUE(rig.engine.list(PlayerList::Results).isEmpty()) << c.name;
        // No second grid.
        EXPECT_EQ(events.of(GameEventKind::GridStarted).size(), 1) << c.name;
        // The board was not cleared: the last row (or the solution) stays, red in its first cell.
        EXPECT_GT(rig.view.paints, paintsBefore);
        const int row = c.found ? c.tries : kSolutionRow;
        const QRect first = cellRect(rig.state().gridLeft, 1, row);
        EXPECT_EQ(rig.engine.board().colorAt(first.left() + 3, first.top() + 3), kRed) << c.name;
        if (c.found) {
            EXPECT_TRUE(rig.entryRowBlank(6)) << c.name;
        }
    }
}

TEST(DailyGame, StopperAsksFirstAndCountsTheWordLost)
{
    MatchRig rig;
    rig.engine.startDaily(DailyGrid{3, "FLEURS"});
    rig.type(QStringLiteral("FLEURS"));
    rig.engine.revealTick();
    ASSERT_TRUE(rig.running(Clock::Reveal));

    // "Non": the game goes on, its reveal too, and the grid is found.
    rig.platform.answers = {false};
    rig.engine.startOrStopClicked();
    EXPECT_EQ(rig.platform.questions, QStringList{QString::fromUtf8(kDailyStopQuestion)});
    EXPECT_TRUE(rig.engine.gameRunning());
    EXPECT_TRUE(rig.running(Clock::Reveal));
    EXPECT_TRUE(rig.platform.running(Clock::Reveal));
    rig.runReveal();
    rig.expectGameOver();

    // "Oui" during a reveal: the row stays unrevealed, and the word counts as lost with the tries spent.
    rig.engine.startDaily(DailyGrid{4, "FLEURS"});
    rig.type(QStringLiteral("FLEURS"));
    rig.engine.revealTick();
    rig.events.clear();
    rig.platform.answers = {true};
    rig.engine.startOrStopClicked();
    rig.expectGameOver();
    const EventRecorder& events = rig.events;
    EXPECT_EQ(events.of(GameEventKind::GridEnded).join(QString()),
              QStringLiteral("GridEnded found=0 solution=FLEURS row=1 player=1 score=0 daily=4"));
    EXPECT_EQ(events.of(GameEventKind::GameEnded).join(QString()), QStringLiteral("GameEnded won=0 text=\"\" daily=4"));
}

TEST(DailyGame, LeavesTheNextGameAsTheOptionsSayAndStartsOnlyWhenNoGameRuns)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    rig.engine.startDaily(DailyGrid{3, "FLEURS"});
    EXPECT_EQ(rig.state().secret, QByteArray("BATEAU"));
    EXPECT_EQ(rig.engine.daily().number, 0);
    rig.engine.startOrStopClicked();
    EXPECT_TRUE(rig.platform.questions.isEmpty());

    // A word of the day with no secret of a length the game plays is no game.
    rig.engine.startDaily(DailyGrid{3, "FLEU"});
    EXPECT_FALSE(rig.engine.gameRunning());

    rig.engine.startDaily(DailyGrid{3, "FLEURS"});
    rig.find();
    rig.start(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.state().secret, QByteArray("CHEVAL"));
    rig.find(QStringLiteral("DANSER"));
    EXPECT_EQ(rig.state().score1, 50);
    EXPECT_EQ(rig.state().secret, QByteArray("DANSER"));
}

} // namespace
} // namespace peldo::testing
