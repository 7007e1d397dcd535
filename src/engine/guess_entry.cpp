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

bool gridInPlay(int longueur) { return longueur >= kMinWordLength && longueur <= kMaxWordLength; }

// The known letters submitted on a time-out keep blanks where letters are unknown: such a text is no word,
// and must neither match the added words nor be offered to them.
bool isWord(const QByteArray& text) { return !text.isEmpty() && !text.contains(' '); }

} // namespace

void Engine::FormKeyDown(int key)
{
    EtatJeu& e = m_etat;
    if (!gameRunning() || revealRunning() || m_submitting)
        return;
    const bool letter = key >= kKeyA && key <= kKeyZ && gridInPlay(e.longueur) && e.nbtapees < e.longueur;
    if (!letter && key != kKeyBackspace)
        return;

    m_board.setBrushColor(e.couleurfond);
    if (!letter) {
        if (e.nbtapees >= 1) {
            m_board.rectangle(cellRect(e.gauche, e.nbtapees, kEntryRow));
            e.saisie.chop(1);
            --e.nbtapees;
            m_controls.refreshBoard();
            GameEvent erased{GameEventKind::LetterErased};
            erased.letters = e.saisie;
            tell(erased);
        }
        return;
    }

    ++e.nbtapees;
    const char typed = char(key);
    m_board.drawText(setLetterPosition(e.gauche, e.nbtapees, kEntryRow), QByteArrayView(&typed, 1));
    e.saisie.append(typed);
    m_controls.refreshBoard();
    GameEvent typedEvent{GameEventKind::LetterTyped};
    typedEvent.letters = e.saisie;
    typedEvent.letter = typed;
    tell(typedEvent);
    if (e.nbtapees == e.longueur && !revealRunning()) {
        // The last letter submits at once; the typed letters stay on the board during the reveal.
        ++e.ligne;
        e.tempsmot = options().secondsPerWord;
        ecrit(upperAsciiLetters(e.saisie));
        e.nbtapees = 0;
        e.saisie.clear();
    }
}

void Engine::ecrit(const QByteArray& submitted)
{
    // The clocks hold back while a proposal is being submitted (the add-word question runs the event loop).
    const QScopedValueRollback<bool> submitting(m_submitting, true);
    EtatJeu& e = m_etat;
    QByteArray word = submitted;
    const bool wordLike = isWord(word);

    bool found = false;
    if (gridInPlay(e.longueur)) {
        // Slot 0 is compared even when the table is empty.
        const int lastSlot = std::max(0, e.nbmots[std::size_t(e.longueur)] - 1);
        if (e.mots[e.longueur].indexOf(word, lastSlot) >= 0) {
            found = true;
            m_platform.beep();
        }
    }

    const QString text = decodeCp1252(word);
    if (wordLike && m_controls.items(ctl::ListBox2).contains(text))
        found = true;

    const char first = letterAt(word, 1);
    if (!found && wordLike && options().addWordsDuringGame && first == letterAt(e.motcherche, 1) &&
        m_platform.confirm(QStringLiteral("Ce mot n'est pas dans mon dictionnaire, voulez-vous l'ajouter ?"))) {
        m_controls.addItem(ctl::ListBox2, text);
        listChanged(ctl::ListBox2);
        found = true;
    }

    e.invalide = false;
    Refusal refusal = Refusal::None;
    if (!found || first != letterAt(e.motcherche, 1)) {
        refusal = !wordLike                          ? Refusal::TimeRanOut
                  : first != letterAt(e.motcherche, 1) ? Refusal::WrongFirstLetter
                                                       : Refusal::NotInDictionary;
        word = lowerAsciiLetters(word);
        e.invalide = true;
    }
    e.propose = word;
    m_rowRefusal = refusal;
    e.colonne = 0;
    m_controls.setEnabled(ctl::Timer1, true);
    // The solution's row is no proposal.
    if (e.ligne != kSolutionRow) {
        GameEvent submitted{GameEventKind::RowSubmitted};
        submitted.row = e.ligne;
        submitted.letters = upperAsciiLetters(word);
        submitted.refusal = refusal;
        tell(submitted);
    }
}

} // namespace peldo
