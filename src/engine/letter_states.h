// SPDX-License-Identifier: GPL-3.0-or-later
// What the game has told about each letter in the grid in play: the letter keyboard's colours, and the
// absent letters of the board's reading.
#pragma once

#include "engine/game_events.h"

#include <QByteArray>

#include <array>

namespace peldo {

// From the least known to the best known: a letter only ever moves up.
enum class LetterState { Untried, Absent, Misplaced, RightPlace };

// The best mark each letter A..Z has had in this grid. A grid starts with its given letters in their place;
// each cell takes its letter up to its mark as the reveal shows it, so a letter marked elsewhere and absent
// in one row (the second copy of a letter that appears once) stays elsewhere. Refused rows, and the
// solution shown after the last row, tell nothing. Players sharing a grid share its letters; every new
// grid, whoever plays it, starts again.
class LetterStates : public GameListener {
public:
    LetterState state(char letter) const;
    // The letters in `state`, in alphabetical order.
    QByteArray lettersIn(LetterState state) const;

    // Every letter untried, then each letter of `given` (blanks elsewhere) in its place.
    void reset(const QByteArray& given = {});
    // `letter` was shown with `mark`; anything that is no letter A..Z is left alone.
    void mark(char letter, CellResult mark);

    void gameEvent(const GameEvent& event) override;

private:
    std::array<LetterState, 26> m_states{};
};

} // namespace peldo
