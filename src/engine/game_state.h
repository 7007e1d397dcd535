// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/background.h"
#include "grid/colours.h"
#include "words/word_tables.h"

#include <QByteArray>
#include <QStringList>

#include <array>

namespace peldo {

inline constexpr int kKnownLettersSize = 19;
inline constexpr int kSolutionRow = 7;

// Everything the game's routines share, for the whole run. Created zeroed: every number 0, every flag false,
// every text empty. Positions in the grid count from 1, as the board draws them.
struct GameState {
    // Word store.
    WordTables wordTables;
    std::array<int, kMaxWordLength + 1> wordCounts{}; // words loaded per length, indexed 5..10
    int dictionaryWords = 0;                          // every word loaded, all lengths together

    // Background: the bytes of "G.frd", decoded the first time the board is cleared.
    Background background;

    // The grid in play. `length` is 0 while no grid is in play.
    int length = 0;
    int gridLeft = 0;         // x of the grid's first column on the board
    int backgroundColour = 0; // the brush that rubs a cell out
    QByteArray secret;
    QByteArray knownLetters; // 19 characters: the secret's letter where it is known, a blank elsewhere
    int row = 0;             // the row of the last proposal; 7 while the solution is shown
    bool showingSolution = false;

    // Typing.
    QByteArray typed;
    int typedCount = 0;

    // The reveal of one proposal.
    QByteArray proposal; // lower case when refused
    bool refused = false;
    int column = 0;       // the cell the reveal reached
    QByteArray unmatched; // the secret with the letters already matched struck out
    int shownColour = 0;  // the colour of the cell shown by the last tick, until the next one finishes it

    // The match.
    int revealInterval = 0; // milliseconds between reveal ticks
    int gameSecondsLeft = 0;
    int wordSecondsLeft = 0;
    int player = 0; // 1 or 2: whose turn it is
    int score1 = 0;
    int score2 = 0;
    int gridNumber = 0;
    bool targetReached = false; // a Super Partie's last word was found: the game clock ends it as won
};

// The rules that hold after every event while a grid is in play; empty when all hold.
// `revealRunning` is whether the reveal tick is enabled.
QStringList invariantViolations(const GameState& state, bool revealRunning);

} // namespace peldo
