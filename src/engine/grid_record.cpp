// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid_record.h"

#include "engine/game_state.h"
#include "grid/colours.h"

#include <algorithm>

namespace peldo {

// Every field goes back to its default, so the rows, the revealing flag and the outcome of the
// previous grid are cleared before the length and the secret are stored.
void GridRecord::start(int wordLength, const QByteArray& secretWord)
{
    *this = GridRecord();
    length = wordLength;
    secret = secretWord;
}

void GridRecord::beginRow(int row, const QByteArray& letters, Refusal refusal)
{
    // Any refusal other than None marks the row refused; its results start empty, and markCell
    // fills them as the reveal goes.
    rows.push_back({row, letters, {}, refusal != Refusal::None, refusal});
    revealing = true;
}

void GridRecord::markCell(CellResult result)
{
    // A mark that comes before any beginRow is dropped.
    if (!rows.empty())
        rows.back().results.push_back(result);
}

void GridRecord::endRow(GridOutcome result)
{
    revealing = false;
    outcome = result;
}

CellResult cellResultForColour(int color)
{
    // Any colour other than kRed or kYellow reads as Absent.
    return color == kRed ? CellResult::RightPlace : color == kYellow ? CellResult::Misplaced : CellResult::Absent;
}

int GridRecord::triesUsed() const
{
    // Only rows numbered below kSolutionRow count, so three proposals followed by the solution's
    // row give 3.
    return int(std::count_if(rows.begin(), rows.end(), [](const RevealedRow& r) { return r.row < kSolutionRow; }));
}

} // namespace peldo
