// SPDX-License-Identifier: GPL-3.0-or-later
// The grid in play as data: its secret, and every row as the reveal marked it.
#pragma once

#include <QByteArray>

#include <vector>

namespace peldo {

enum class CellResult { RightPlace, Misplaced, Absent };

// Why a row was refused (it is still spent, shown in lower case).
enum class Refusal {
    None,
    NotInDictionary,
    WrongFirstLetter,
    TimeRanOut, // the per-word time ran out: the row holds the letters known so far
};

// One proposal as the reveal marked it, cell by cell.
struct RevealedRow {
    int row = 0;        // 1..6, or 7 for the solution
    QByteArray letters; // as shown: lower case when refused, a blank where the time ran out on an unknown letter
    std::vector<CellResult> results; // the cells revealed so far
    bool refused = false;
    Refusal refusal = Refusal::None;
};

enum class GridOutcome { Playing, Found, Lost };

// What the reveal has shown on one grid.
struct GridRecord {
    int length = 0;
    QByteArray secret;
    std::vector<RevealedRow> rows; // in the order revealed; the last one may still be revealing
    bool revealing = false;
    GridOutcome outcome = GridOutcome::Playing;

    void start(int wordLength, const QByteArray& secretWord);
    void beginRow(int row, const QByteArray& letters, Refusal refusal);
    void markCell(CellResult result); // the next cell of the current row
    void endRow(GridOutcome result);
    // The tries spent: the rows the players typed (or ran out of time on), the solution's row not counted.
    int triesUsed() const;
};

// The mark the reveal gives a cell painted in `color`.
CellResult cellResultForColour(int color);

} // namespace peldo
