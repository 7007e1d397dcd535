// SPDX-License-Identifier: GPL-3.0-or-later
// What happens in a game, told to whoever listens: the screen-reader text, the letter keyboard, the
// statistics. Plain C++ rather than Qt signals: the engine is no QObject, listeners are called at once and
// in order on the game's own thread, and a table of events is easy to compare in a test.
#pragma once

#include "engine/game_options.h"
#include "engine/grid_record.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace peldo {

enum class GameEventKind {
    GameStarted,   // options
    GridStarted,   // length, player, given (the letters shown at the start, blanks elsewhere)
    LetterTyped,   // letters: what is typed so far
    LetterErased,  // letters: what is typed so far
    RowSubmitted,  // row, letters, refusal (None: accepted)
    CellRevealed,  // row, column, letter, mark, refusal (of the row)
    RowRevealed,   // row, letters, marks, refusal
    GridEnded,     // found, solution, text (the solution as the player reads it), row (tries used), player, score
    TurnPassed,    // player, name
    ScoresChanged, // score1, score2
    GameEnded,     // text (the result shown; empty when the player stopped the game), won
    TimeLeft,      // seconds left when crossing a threshold; wordClock: the per-word clock, else the game's
};

struct GameEvent {
    explicit GameEvent(GameEventKind what) : kind(what) {}

    GameEventKind kind;
    GameOptions options;
    int length = 0;
    int row = 0;
    int column = 0;
    int player = 0; // 1 or 2
    QString name;
    QByteArray letters;
    QByteArray given;
    char letter = 0;
    CellResult mark = CellResult::Absent;
    std::vector<CellResult> marks;
    Refusal refusal = Refusal::None;
    bool found = false;
    bool won = false;
    QByteArray solution;
    int score = 0;
    int score1 = 0;
    int score2 = 0;
    QString text;
    int seconds = 0;
    bool wordClock = false;
    int daily = 0; // every event of a word of the day carries its number; 0 in other games
};

// One line that names the event and its facts, for tests and debugging: "GridEnded found=0 solution=ECOLE".
QString describe(const GameEvent& event);

class GameListener {
public:
    virtual ~GameListener() = default;
    // Called after the engine has done what the event says; a listener reads the event, never the game.
    virtual void gameEvent(const GameEvent& event) = 0;
};

// The game clock's thresholds that are told (seconds left), and the per-word clock's.
inline constexpr int kGameTimeThresholds[] = {60, 30, 10};
inline constexpr int kWordTimeThreshold = 5;

} // namespace peldo
