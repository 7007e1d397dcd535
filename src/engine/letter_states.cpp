// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letter_states.h"

#include "engine/game_state.h"

#include <algorithm>

namespace peldo {
namespace {

// Only upper-case A..Z count, so lower-case letters and blanks are left out.
bool isLetter(char letter) { return letter >= 'A' && letter <= 'Z'; }

LetterState stateFor(CellResult mark)
{
    switch (mark) {
    case CellResult::RightPlace: return LetterState::RightPlace;
    case CellResult::Misplaced: return LetterState::Misplaced;
    case CellResult::Absent: return LetterState::Absent;
    }
    // This is reached only for a value outside the enum; Untried never lowers a state under
    // std::max.
    return LetterState::Untried;
}

} // namespace

LetterState LetterStates::state(char letter) const
{
    // Anything outside A..Z reads as Untried.
    return isLetter(letter) ? m_states[std::size_t(letter - 'A')] : LetterState::Untried;
}

QByteArray LetterStates::lettersIn(LetterState wanted) const
{
    QByteArray letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (state(letter) == wanted)
            letters.append(letter);
    return letters;
}

void LetterStates::reset(const QByteArray& given)
{
    // The given letters are marked after the fill; their blanks fail mark's letter check and are
    // skipped.
    m_states.fill(LetterState::Untried);
    for (char letter : given)
        mark(letter, CellResult::RightPlace);
}

void LetterStates::mark(char letter, CellResult mark)
{
    if (!isLetter(letter))
        return;
    LetterState& known = m_states[std::size_t(letter - 'A')];
    // This relies on the enum's order Untried < Absent < Misplaced < RightPlace. For example, E
    // marked Misplaced and then Absent stays Misplaced.
    known = std::max(known, stateFor(mark));
}

void LetterStates::gameEvent(const GameEvent& event)
{
    switch (event.kind) {
    // A new game clears every letter, and each grid reseeds them with its own given letters.
    case GameEventKind::GameStarted: reset(); break;
    case GameEventKind::GridStarted: reset(event.given); break;
    case GameEventKind::CellRevealed:
        // Refused rows and the solution's row leave every state as it was.
        if (event.refusal == Refusal::None && event.row < kSolutionRow)
            mark(event.letter, event.mark);
        break;
    default: break;
    }
}

} // namespace peldo
