// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a player reads it, in words: what a screen reader tells of the grid.
#pragma once

#include "engine/etatjeu.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace peldo {

enum class CellResult { RightPlace, Misplaced, Absent };

// One proposal as the reveal marked it, cell by cell.
struct RevealedRow {
    int row = 0;        // 1..6, or 7 for the solution
    QByteArray letters; // as shown: lower case when refused, a blank where the time ran out on an unknown letter
    std::vector<CellResult> results; // the cells revealed so far
    bool refused = false;
};

enum class GridOutcome { Playing, Found, Lost };

// What the reveal has shown on one grid, kept beside the game state for the reading.
struct GridRecord {
    int length = 0;
    QByteArray secret;
    std::vector<RevealedRow> rows; // in the order revealed; the last one may still be revealing
    bool revealing = false;
    GridOutcome outcome = GridOutcome::Playing;

    void start(int wordLength, const QByteArray& secretWord);
    void beginRow(int row, const QByteArray& letters, bool refused);
    void markCell(int color); // the colour the reveal gave the next cell of the current row
    void endRow(GridOutcome result);
};

struct BoardScene {
    const EtatJeu& etat;
    const GridRecord& grid;     // the grid on the board
    const GridRecord& previous; // the grid that ended just before it (Playing: none)
    bool inPlay;                // a game runs and the grid takes proposals
    QString turn;               // the turn line
};

// The text a player hears for the board: the grid's word length, each finished row with the result of each
// letter, the letters known for the next row and the letters typed so far; how the last grid ended.
QString readBoard(const BoardScene& scene);

} // namespace peldo
