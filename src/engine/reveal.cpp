// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal tick: each tick finishes the cell shown by the previous one, then judges and shows the next.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "grid/text.h"
#include "sound/cues.h"

namespace peldo {
namespace {

constexpr char kRightPlaceMark = '%';
constexpr char kGivenMark = '*';
constexpr int kEndedSecretLength = 14;

// Tells the window the board changed when the scope ends, after the routines it called have run.
class BoardChangeNotice {
public:
    explicit BoardChangeNotice(Controls& controls) : m_controls(controls) {}
    ~BoardChangeNotice() { m_controls.boardChanged(); }
    BoardChangeNotice(const BoardChangeNotice&) = delete;
    BoardChangeNotice& operator=(const BoardChangeNotice&) = delete;

private:
    Controls& m_controls;
};

int cueFor(int color)
{
    if (color == kYellow)
        return kCueMisplaced;
    if (color == kRed)
        return kCueRightPlace;
    return kCueAbsent;
}

} // namespace

void Engine::tellRowRevealed()
{
    if (m_grid.rows.empty())
        return;
    const RevealedRow& row = m_grid.rows.back();
    GameEvent revealed{GameEventKind::RowRevealed};
    revealed.row = row.row;
    revealed.letters = upperAsciiLetters(row.letters);
    revealed.marks = row.results;
    revealed.refusal = row.refusal;
    tell(revealed);
}

void Engine::finishShownCell()
{
    EtatJeu& e = m_etat;
    const int c = e.colonne;
    m_board.setBrushColor(e.couleurprec);
    const char letter = letterAt(e.propose, c);
    if (letter != '\0')
        m_board.drawText(revealLetterPosition(e.gauche, c, e.ligne), QByteArrayView(&letter, 1));
    m_board.floodFill(fillSeed(e.gauche, c, e.ligne), kWhite);
    m_board.setBrushColor(e.couleurfond);
    e.couleurprec = 0;
}

void Engine::Timer1Timer()
{
    EtatJeu& e = m_etat;
    const int L = e.longueur;
    if (L < kMinWordLength || L > kMaxWordLength || e.ligne < 1 || e.ligne > kSolutionRow || e.colonne > L) {
        // No grid row to reveal, or the row has ended: a stray tick must neither paint outside the grid nor
        // end a row or a grid twice.
        m_controls.setEnabled(ctl::Timer1, false);
        return;
    }

    // A. Finish the cell shown by the previous tick.
    if (e.couleurprec != 0) {
        const int c = e.colonne;
        joueson(cueFor(e.couleurprec), false);
        finishShownCell();
        if (e.solution && c == L) {
            m_controls.refreshBoard();
            joueson(kCueNotFound, true);
            return; // the next tick closes the grid
        }
    }

    // B. Advance.
    m_board.setFontColor(kBlack);
    const int c = ++e.colonne;
    if (c == 1) {
        e.travail = e.motcherche;
        m_grid.beginRow(e.ligne, e.propose, e.ligne == kSolutionRow ? Refusal::None : m_rowRefusal);
    }
    const QByteArray& S = e.motcherche;
    const QByteArray& P = e.propose;

    if (c > L) {
        // C. End of the row. Screen readers hear of it once everything it leads to is done.
        const BoardChangeNotice notice(m_controls);
        m_controls.setEnabled(ctl::Timer1, false);
        tellRowRevealed();
        if (e.solution) {
            m_grid.endRow(GridOutcome::Lost);
            e.longueur = 0;
            e.motcherche = QByteArray(kEndedSecretLength, ' ');
            m_controls.refreshBoard();
            gagne();
            return;
        }
        if (P == S && e.ligne < kSolutionRow) {
            m_grid.endRow(GridOutcome::Found);
            m_controls.refreshBoard();
            gagne();
            return;
        }
        m_grid.endRow(GridOutcome::Playing);
        if (e.ligne >= 6) {
            // The sixth proposal failed: the secret goes to the solution row (never below it).
            e.ligne = kSolutionRow;
            ecrit(S);
            e.solution = true;
            m_controls.refreshBoard();
            return;
        }
        // The next proposal goes to row ligne + 1: blank the entry row, show the letters known so far.
        for (int j = 1; j <= L; ++j) {
            m_board.rectangle(cellRect(e.gauche, j, kEntryRow));
            m_board.drawText(setLetterPosition(e.gauche, j, kEntryRow), " ");
        }
        for (int j = 1; j <= L; ++j) {
            m_board.setBrushColor(e.couleurfond);
            const char known = letterAt(S, j);
            if (letterAt(e.connues, j) == known)
                m_board.drawText(setLetterPosition(e.gauche, j, e.ligne + 1), QByteArrayView(&known, 1));
        }
        if (options().sharedGrid())
            changejoueur();
        // Then D runs for column L + 1, which has no cell: it leaves navy pending for the next reveal.
    }

    // D. Judge and show cell c.
    const char proposed = letterAt(P, c);
    const char secret = letterAt(S, c);
    if (secret != proposed) {
        m_board.setBrushColor(e.couleurfond);
        m_board.setFontColor(kBlack);
        if (e.invalide && c == 1)
            joueson(kCueInvalidWord, true);
    }
    // Every right place is reserved before any misplaced letter takes a letter of the secret.
    for (int j = 1; j <= L; ++j)
        if (letterAt(S, j) == letterAt(P, j))
            setLetterAt(e.travail, j, kRightPlaceMark);
    if (proposed != secret) {
        const int k = e.travail.indexOf(proposed) + 1; // first position still free for this letter
        if (k >= 1 && k <= L && proposed != '\0') {
            setLetterAt(e.travail, k, kGivenMark);
            m_board.setBrushColor(kYellow);
        }
    }
    if (secret == proposed && secret != '\0') {
        m_board.setBrushColor(kRed);
        setLetterAt(e.connues, c, secret);
    }

    e.couleurprec = m_board.brushColor();
    if (c <= L) {
        const CellResult mark = cellResultForColour(e.couleurprec);
        m_grid.markCell(mark);
        GameEvent revealed{GameEventKind::CellRevealed};
        revealed.row = e.ligne;
        revealed.column = c;
        revealed.letter = char(QChar::fromLatin1(proposed).toUpper().toLatin1());
        revealed.mark = mark;
        revealed.refusal = m_grid.rows.empty() ? Refusal::None : m_grid.rows.back().refusal;
        tell(revealed);
        const QRect cell = cellRect(e.gauche, c, e.ligne);
        if (e.couleurprec == kYellow) {
            m_board.setPenColor(kBlack);
            m_board.ellipse(cell);
        } else {
            if (!e.solution)
                m_board.setBrushColor(kWhite);
            m_board.rectangle(cell);
        }
    }
    if (!e.solution)
        m_board.setBrushColor(kWhite);
    if (proposed != '\0')
        m_board.drawText(revealLetterPosition(e.gauche, c, e.ligne), QByteArrayView(&proposed, 1));
    m_controls.refreshBoard();
}

} // namespace peldo
