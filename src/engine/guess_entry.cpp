// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a proposal in the entry row, and judging it against the dictionary.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "grid/text.h"
#include "words/code_page.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace peldo {
namespace {

bool gridInPlay(int length) { return length >= kMinWordLength && length <= kMaxWordLength; }

// The known letters submitted on a time-out keep blanks where letters are unknown: such a text is no word,
// and must neither match the added words nor be offered to them.
bool isWord(const QByteArray& text) { return !text.isEmpty() && !text.contains(' '); }

} // namespace

void Engine::keyPressed(int key)
{
    GameState& e = m_state;
    if (!gameRunning() || revealRunning() || m_submitting)
        return;
    const bool letter = key >= kKeyA && key <= kKeyZ && gridInPlay(e.length) && e.typedCount < e.length;
    if (!letter && key != kKeyBackspace)
        return;

    m_board.setBrushColor(e.backgroundColour);
    if (!letter) {
        if (e.typedCount >= 1) {
            m_board.rectangle(cellRect(e.gridLeft, e.typedCount, kEntryRow));
            e.typed.chop(1);
            --e.typedCount;
            m_view->boardPainted();
            GameEvent erased{GameEventKind::LetterErased};
            erased.letters = e.typed;
            tell(erased);
        }
        return;
    }

    ++e.typedCount;
    const char typed = char(key);
    m_board.drawText(setLetterPosition(e.gridLeft, e.typedCount, kEntryRow), QByteArrayView(&typed, 1));
    e.typed.append(typed);
    m_view->boardPainted();
    GameEvent typedEvent{GameEventKind::LetterTyped};
    typedEvent.letters = e.typed;
    typedEvent.letter = typed;
    tell(typedEvent);
    if (e.typedCount == e.length && !revealRunning()) {
        // The last letter submits at once; the typed letters stay on the board during the reveal.
        ++e.row;
        e.wordSecondsLeft = options().secondsPerWord;
        submitRow(upperAsciiLetters(e.typed));
        e.typedCount = 0;
        e.typed.clear();
    }
}

void Engine::submitRow(const QByteArray& submitted)
{
    // The clocks hold back while a proposal is being submitted (the add-word question runs the event loop).
    const QScopedValueRollback<bool> submitting(m_submitting, true);
    GameState& e = m_state;
    QByteArray word = submitted;
    const bool wordLike = isWord(word);

    bool found = false;
    if (gridInPlay(e.length)) {
        // Slot 0 is compared even when the table is empty.
        const int lastSlot = std::max(0, e.wordCounts[std::size_t(e.length)] - 1);
        if (e.wordTables[e.length].indexOf(word, lastSlot) >= 0) {
            found = true;
            m_platform.beep();
        }
    }

    const QString text = decodeCp1252(word);
    if (wordLike && listOf(PlayerList::AddedWords).contains(text))
        found = true;

    const char first = letterAt(word, 1);
    if (!found && wordLike && options().addWordsDuringGame && first == letterAt(e.secret, 1) &&
        m_platform.confirm(QStringLiteral("Ce mot n'est pas dans mon dictionnaire, voulez-vous l'ajouter ?"))) {
        addListEntry(PlayerList::AddedWords, text);
        found = true;
    }

    e.refused = false;
    Refusal refusal = Refusal::None;
    if (!found || first != letterAt(e.secret, 1)) {
        refusal = !wordLike                          ? Refusal::TimeRanOut
                  : first != letterAt(e.secret, 1) ? Refusal::WrongFirstLetter
                                                       : Refusal::NotInDictionary;
        word = lowerAsciiLetters(word);
        e.refused = true;
    }
    e.proposal = word;
    m_rowRefusal = refusal;
    e.column = 0;
    setClock(Clock::Reveal, true);
    // The solution's row is no proposal.
    if (e.row != kSolutionRow) {
        GameEvent submitted{GameEventKind::RowSubmitted};
        submitted.row = e.row;
        submitted.letters = upperAsciiLetters(word);
        submitted.refusal = refusal;
        tell(submitted);
    }
}

} // namespace peldo
