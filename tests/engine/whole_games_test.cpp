// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played the way the window plays them: "Commencer" or "Mot du jour", letters typed one key at a
// time, the reveal's ticks, the game clock's ticks and the message's "Ok", with nothing set up by hand. Each
// game is judged by the events it told, the state it left and what its view was told.
#include "doubles/match_rig.h"
#include "sound/cues.h"

#include "match/result_texts.h"
#include "support/qstring_printer.h"

#include <string>
#include <vector>

namespace peldo::testing {
namespace {

const QString kToday = QStringLiteral("29/02/2024");

QStringList refusedRows(int rows = 6) { return QStringList(rows, QStringLiteral("ZZZZZZ")); }

GameOptions players(Players who)
{
    GameOptions o;
    o.players = who;
    return o;
}

GameOptions superPartie(int words, int minutes)
{
    GameOptions o;
    o.type = GameType::Timed;
    o.targetWords = words;
    o.minutes = minutes;
    return o;
}

QString gameEnded(bool won, const QString& text, const QString& daily = QString())
{
    return QStringLiteral("GameEnded won=%1 text=\"%2\"%3").arg(int(won)).arg(text, daily);
}

struct WholeGame {
    std::string name;
    GameOptions options;
    DailyGrid daily;         // number 0: the game starts with "Commencer"
    int firstPlayerDraw = 1; // two players: 0 lets player 2 begin
    QStringList secrets;     // drawn in order
    // Each move is a word typed (a whole one is submitted and revealed), "game:N" for N ticks of the game clock,
    // or "ok" for the message's "Ok". The reveal's timer runs after every move until the engine stops it.
    QStringList moves;
    const char* phases;   // after each move: T typing, H held back, U time up, N no game
    QStringList story;    // the GridEnded, TurnPassed and GameEnded events, in order
    QStringList messages; // every message the panel showed
    bool recorded;        // the last message went into the results list
    const char* score1;   // as the score fields were last told
    const char* score2;
    int gridNumber;       // the grid label, which counts on past the last grid of a game
    int player;        // whose turn it was last (the turn line tells it while the game runs)
    QByteArray secret; // of the grid in play at the end; empty: none
};

void PrintTo(const WholeGame& game, std::ostream* out) { *out << game.name; }

std::vector<WholeGame> wholeGames()
{
    const QString wonInTwo = pointsWonText(QStringLiteral("JOUEUR 1"), 100, 2);
    const QString wonInFour = pointsWonText(QStringLiteral("JOUEUR 1"), 100, 4);
    const QString playerTwoWins = pointsWonText(QStringLiteral("JOUEUR 2"), 100, 5);
    const QString timeUp = timedLostText(1, 1, QStringLiteral("JOUEUR 1"));
    return {
        {"PointsGameWonInTwoGrids", GameOptions(), DailyGrid(), 1, {"BATEAU", "CHEVAL"}, {"BATEAU", "CHEVAL"}, "TN",
         {"TurnPassed player=1", "GridEnded found=1 solution=BATEAU row=1 player=1 score=50",
          "GridEnded found=1 solution=CHEVAL row=1 player=1 score=100", gameEnded(true, wonInTwo)},
         {wonInTwo}, true, "100 pts", "0 pts", 3, 1, ""},

        // Lost grids count among the grids played.
        {"PointsGameWonAfterTwoLostGrids", GameOptions(), DailyGrid(), 1, {"ARBRES", "BATEAU", "CHEVAL", "DANSER"},
         refusedRows() + refusedRows() + QStringList{"CHEVAL", "DANSER"}, "TTTTTTTTTTTTTN",
         {"TurnPassed player=1", "GridEnded found=0 solution=ARBRES row=6 player=1 score=0",
          "GridEnded found=0 solution=BATEAU row=6 player=1 score=0",
          "GridEnded found=1 solution=CHEVAL row=1 player=1 score=50",
          "GridEnded found=1 solution=DANSER row=1 player=1 score=100", gameEnded(true, wonInFour)},
         {wonInFour}, true, "100 pts", "0 pts", 5, 1, ""},

        // Six refused rows: the solution is revealed in row 7 and the next grid is drawn.
        {"GridLostAfterSixRefusedRows", GameOptions(), DailyGrid(), 1, {"BATEAU", "CHEVAL"}, refusedRows(), "TTTTTT",
         {"TurnPassed player=1", "GridEnded found=0 solution=BATEAU row=6 player=1 score=0"}, {}, false, "0 pts",
         "0 pts", 2, 1, "CHEVAL"},

        // Taking turns, a lost grid passes the turn and a found one keeps it; a row never passes it.
        {"TwoPlayersTakingTurns", players(Players::TakingTurns), DailyGrid(), 0,
         {"ARBRES", "BATEAU", "CHEVAL", "DANSER", "ETOILE"},
         refusedRows() + QStringList{"BATEAU"} + refusedRows() + QStringList{"DANSER", "ETOILE"},
         "TTTTTTTTTTTTTTN",
         {"TurnPassed player=2", "GridEnded found=0 solution=ARBRES row=6 player=2 score=0", "TurnPassed player=1",
          "GridEnded found=1 solution=BATEAU row=1 player=1 score=50",
          "GridEnded found=0 solution=CHEVAL row=6 player=1 score=50", "TurnPassed player=2",
          "GridEnded found=1 solution=DANSER row=1 player=2 score=50",
          "GridEnded found=1 solution=ETOILE row=1 player=2 score=100", gameEnded(true, playerTwoWins)},
         {playerTwoWins}, true, "50 pts", "100 pts", 6, 2, ""},

        // Sharing the grid, every row that does not find passes the turn, up to the fifth; the lost grid passes
        // it once more. The finder begins the next grid.
        {"TwoPlayersSharingAGrid", players(Players::SharingGrid), DailyGrid(), 1, {"BATEAU", "CHEVAL", "DANSER"},
         QStringList{"ZZZZZZ", "ZZZZZZ", "BATEAU"} + refusedRows(), "TTTTTTTTT",
         {"TurnPassed player=1", "TurnPassed player=2", "TurnPassed player=1",
          "GridEnded found=1 solution=BATEAU row=3 player=1 score=50", "TurnPassed player=2", "TurnPassed player=1",
          "TurnPassed player=2", "TurnPassed player=1", "TurnPassed player=2",
          "GridEnded found=0 solution=CHEVAL row=6 player=2 score=0", "TurnPassed player=1"},
         {}, false, "50 pts", "0 pts", 3, 1, "DANSER"},

        // The time runs out in the second grid, three letters typed: the loss shows unrecorded, the grid's
        // solution is revealed in row 7, and "Ok" ends the game.
        {"SuperPartieLostOnTime", superPartie(2, 1), DailyGrid(), 1, {"BATEAU", "CHEVAL"},
         {"BATEAU", "CHE", "game:60", "ok"}, "TTUN",
         {"TurnPassed player=1", "GridEnded found=1 solution=BATEAU row=1 player=1 score=50", gameEnded(false, timeUp),
          "GridEnded found=0 solution=CHEVAL row=0 player=1 score=50"},
         {timeUp}, false, "1 mot", "0", 3, 1, ""},

        {"WordOfTheDayFound", GameOptions(), DailyGrid{7, "FLEURS"}, 1, {}, {"FZZZZZ", "FLEURS"}, "TN",
         {"TurnPassed player=1 daily=7", "GridEnded found=1 solution=FLEURS row=2 player=1 score=0 daily=7",
          gameEnded(true, QStringLiteral("Mot du jour n° 7 trouvé en 2 essais"), QStringLiteral(" daily=7"))},
         {}, false, "0", "0", 1, 1, ""},
    };
}

void play(MatchRig& rig, const QString& move)
{
    if (move == QLatin1String("ok"))
        rig.engine.messageOkClicked();
    else if (move.startsWith(QLatin1String("game:")))
        rig.tickGameClock(move.mid(5).toInt());
    else
        rig.type(move);
    rig.runReveal();
}

char phaseLetter(GamePhase phase)
{
    switch (phase) {
    case GamePhase::NoGame: return 'N';
    case GamePhase::Typing: return 'T';
    case GamePhase::Revealing: return 'R';
    case GamePhase::HeldBack: return 'H';
    case GamePhase::TimeUp: return 'U';
    }
    return '?';
}

QStringList storyOf(const EventRecorder& events)
{
    QStringList story;
    for (std::size_t i = 0; i < events.events.size(); ++i) {
        const GameEventKind kind = events.events[i].kind;
        if (kind == GameEventKind::GridEnded || kind == GameEventKind::TurnPassed || kind == GameEventKind::GameEnded)
            story.append(events.lines.at(qsizetype(i)));
    }
    return story;
}

// Every grid revealed its tries in order, then the solution in row 7 when it was lost; its last row revealed
// shows the secret, every letter in its place.
void expectRowsOfEachGrid(const EventRecorder& events)
{
    std::vector<int> rows;
    const GameEvent* lastRow = nullptr;
    for (const GameEvent& e : events.events) {
        if (e.kind == GameEventKind::GridStarted) {
            rows.clear();
            lastRow = nullptr;
        } else if (e.kind == GameEventKind::RowRevealed) {
            rows.push_back(e.row);
            lastRow = &e;
        } else if (e.kind == GameEventKind::GridEnded) {
            SCOPED_TRACE(e.solution.toStdString());
            std::vector<int> expected;
            for (int row = 1; row <= e.row; ++row)
                expected.push_back(row);
            if (!e.found)
                expected.push_back(kSolutionRow);
            EXPECT_EQ(rows, expected);
            ASSERT_NE(lastRow, nullptr);
            EXPECT_EQ(lastRow->letters, e.solution);
            EXPECT_EQ(lastRow->marks, std::vector<CellResult>(std::size_t(e.solution.size()), CellResult::RightPlace));
        }
    }
}

class WholeGameTest : public ::testing::TestWithParam<WholeGame> {};

TEST_P(WholeGameTest, PlaysFromStartToItsEnd)
{
    const WholeGame& g = GetParam();
    MatchRig rig;
    rig.platform.date = kToday;
    rig.engine.setOptions(g.options);
    if (g.options.twoPlayers())
        rig.platform.draws.push_back(g.firstPlayerDraw);
    for (const QString& secret : g.secrets)
        rig.drawNext(secret);

    if (g.daily.number > 0)
        rig.engine.startDaily(g.daily);
    else
        rig.engine.startOrStopClicked();
    ASSERT_TRUE(rig.view.running);

    QString phases;
    for (const QString& move : g.moves) {
        SCOPED_TRACE(move.toStdString());
        play(rig, move);
        phases += QLatin1Char(phaseLetter(rig.engine.phase()));
        EXPECT_EQ(rig.view.running, rig.engine.gameRunning()) << "the start button follows the game";
        EXPECT_FALSE(rig.running(Clock::Reveal));
        rig.expectInvariants();
    }
    EXPECT_EQ(phases, QString::fromLatin1(g.phases));

    // What the game told.
    EXPECT_EQ(storyOf(rig.events), g.story);
    expectRowsOfEachGrid(rig.events);
    const QStringList ended = rig.events.of(GameEventKind::GridEnded);
    const int found = int(ended.filter(QStringLiteral(" found=1 ")).size());
    EXPECT_EQ(rig.countCue(kCueWordFound), found);
    EXPECT_EQ(rig.waitedCount(kCueNotFound), int(ended.size()) - found) << "each lost grid's solution row";
    const bool gridInPlay = !g.secret.isEmpty();
    EXPECT_EQ(rig.events.of(GameEventKind::GridStarted).size(), ended.size() + (gridInPlay ? 1 : 0))
        << "no grid follows the end of the game";

    EXPECT_EQ(rig.countCue(kCueGameStart), 1);

    // What the window was told.
    EXPECT_EQ(rig.engine.playerName(2).isEmpty(), !g.options.twoPlayers()) << "the second name shows for two";
    EXPECT_EQ(rig.view.messages, g.messages);
    if (!g.messages.isEmpty()) {
        EXPECT_EQ(rig.view.messageRecorded, g.recorded) << "the \"Fin de la partie\" title";
    }
    EXPECT_EQ(rig.engine.list(PlayerList::Results),
              g.recorded ? QStringList{QStringLiteral("Le ") + kToday + QLatin1Char(' ') + g.messages.last()}
                         : QStringList());
    EXPECT_EQ(rig.view.score1, QString::fromUtf8(g.score1));
    EXPECT_EQ(rig.view.score2, QString::fromUtf8(g.score2));
    EXPECT_EQ(rig.view.gridNumber, g.gridNumber);
    EXPECT_EQ(rig.state().gridNumber, g.gridNumber);
    EXPECT_EQ(rig.state().player, g.player);
    if (rig.engine.gameRunning()) {
        EXPECT_EQ(rig.view.turnPlayer, g.player);
        EXPECT_EQ(rig.view.turn, QStringLiteral("À ") + rig.engine.playerName(g.player) + QStringLiteral(" de jouer"));
    } else {
        // Nobody's turn once the game is over: the line invites the player to start again.
        EXPECT_EQ(rig.view.turnPlayer, 0);
        EXPECT_EQ(rig.view.turn, QStringLiteral("Cliquez sur commencer"));
    }

    // Where the game stands.
    if (gridInPlay) {
        EXPECT_EQ(rig.state().length, 6);
        EXPECT_EQ(rig.state().secret, g.secret);
        EXPECT_EQ(rig.state().row, 0);
    } else {
        EXPECT_EQ(rig.state().length, 0);
    }
    if (rig.engine.gameRunning()) {
        EXPECT_TRUE(rig.running(Clock::Game));
        EXPECT_TRUE(rig.running(Clock::Word));
    } else {
        rig.expectGameOver();
        EXPECT_EQ(rig.engine.daily().number, 0);
        // The keyboard is dead until the next start.
        const std::size_t told = rig.events.events.size();
        rig.type(QStringLiteral("ARBRES"));
        EXPECT_EQ(rig.events.events.size(), told);
        EXPECT_FALSE(rig.running(Clock::Reveal));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest, ::testing::ValuesIn(wholeGames()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace peldo::testing
