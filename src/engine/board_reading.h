// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a player reads it, in words: what a screen reader tells of the grid.
#pragma once

#include "engine/game_state.h"
#include "engine/grid_record.h"
#include "words/accent_table.h"

#include <QByteArray>
#include <QString>


namespace peldo {

struct BoardScene {
    const GameState& state;
    const GridRecord& grid;     // the grid on the board
    const GridRecord& previous; // the grid that ended just before it (Playing: none)
    bool inPlay;                // a game runs and the grid takes proposals
    QString turn;               // the turn line
    QByteArray absentLetters = {}; // letters known to be absent, told when there are some (empty: no line)
    const AccentTable* accents = nullptr; // how solutions are written; plain capitals without one
};

// The text a player hears for the board: the grid's word length, each finished row with the result of each
// letter, the letters known to be absent, the letters known for the next row and the letters typed so far;
// how the last grid ended.
QString readBoard(const BoardScene& scene);

} // namespace peldo
