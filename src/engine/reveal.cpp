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

// Tells the view the board settled when the scope ends, after the routines it called have run.
class BoardSettledNotice {
public:
    explicit BoardSettledNotice(GameView& view) : m_view(view) {}
    ~BoardSettledNotice() { m_view.boardSettled(); }
    BoardSettledNotice(const BoardSettledNotice&) = delete;
    BoardSettledNotice& operator=(const BoardSettledNotice&) = delete;

private:
    GameView& m_view;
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
    GameState& e = m_state;
    const int c = e.column;
    m_board.setBrushColor(e.shownColour);
    const char letter = letterAt(e.proposal, c);
    if (letter != '\0')
        m_board.drawText(revealLetterPosition(e.gridLeft, c, e.row), QByteArrayView(&letter, 1));
    m_board.floodFill(fillSeed(e.gridLeft, c, e.row), kWhite);
    m_board.setBrushColor(e.backgroundColour);
    e.shownColour = 0;
}

void Engine::revealTick()
{
    GameState& e = m_state;
    const int L = e.length;
    if (L < kMinWordLength || L > kMaxWordLength || e.row < 1 || e.row > kSolutionRow || e.column > L) {
        // No grid row to reveal, or the row has ended: a stray tick must neither paint outside the grid nor
        // end a row or a grid twice.
        setClock(Clock::Reveal, false);
        return;
    }

    // A. Finish the cell shown by the previous tick.
    if (e.shownColour != 0) {
        const int c = e.column;
        playCue(cueFor(e.shownColour), false);
        finishShownCell();
        if (e.showingSolution && c == L) {
            m_view->boardPainted();
            playCue(kCueNotFound, true);
            return; // the next tick closes the grid
        }
    }

    // B. Advance.
    m_board.setFontColor(kBlack);
    const int c = ++e.column;
    if (c == 1) {
        e.unmatched = e.secret;
        m_grid.beginRow(e.row, e.proposal, e.row == kSolutionRow ? Refusal::None : m_rowRefusal);
    }
    const QByteArray& S = e.secret;
    const QByteArray& P = e.proposal;

    if (c > L) {
        // C. End of the row. Screen readers hear of it once everything it leads to is done.
        const BoardSettledNotice notice(*m_view);
        setClock(Clock::Reveal, false);
        tellRowRevealed();
        if (e.showingSolution) {
            m_grid.endRow(GridOutcome::Lost);
            e.length = 0;
            e.secret = QByteArray(kEndedSecretLength, ' ');
            m_view->boardPainted();
            endGrid();
            return;
        }
        if (P == S && e.row < kSolutionRow) {
            m_grid.endRow(GridOutcome::Found);
            m_view->boardPainted();
            endGrid();
            return;
        }
        m_grid.endRow(GridOutcome::Playing);
        if (e.row >= 6) {
            // The sixth proposal failed: the secret goes to the solution row (never below it).
            e.row = kSolutionRow;
            submitRow(S);
            e.showingSolution = true;
            m_view->boardPainted();
            return;
        }
        // The next proposal goes to row ligne + 1: blank the entry row, show the letters known so far.
        for (int j = 1; j <= L; ++j) {
            m_board.rectangle(cellRect(e.gridLeft, j, kEntryRow));
            m_board.drawText(setLetterPosition(e.gridLeft, j, kEntryRow), " ");
        }
        for (int j = 1; j <= L; ++j) {
            m_board.setBrushColor(e.backgroundColour);
            const char known = letterAt(S, j);
            if (letterAt(e.knownLetters, j) == known)
                m_board.drawText(setLetterPosition(e.gridLeft, j, e.row + 1), QByteArrayView(&known, 1));
        }
        if (options().sharedGrid())
            passTurn();
        // Then D runs for column L + 1, which has no cell: it leaves navy pending for the next reveal.
    }

    // D. Judge and show cell c.
    const char proposed = letterAt(P, c);
    const char secret = letterAt(S, c);
    if (secret != proposed) {
        m_board.setBrushColor(e.backgroundColour);
        m_board.setFontColor(kBlack);
        if (e.refused && c == 1)
            playCue(kCueInvalidWord, true);
    }
    // Every right place is reserved before any misplaced letter takes a letter of the secret.
    for (int j = 1; j <= L; ++j)
        if (letterAt(S, j) == letterAt(P, j))
            setLetterAt(e.unmatched, j, kRightPlaceMark);
    if (proposed != secret) {
        const int k = e.unmatched.indexOf(proposed) + 1; // first position still free for this letter
        if (k >= 1 && k <= L && proposed != '\0') {
            setLetterAt(e.unmatched, k, kGivenMark);
            m_board.setBrushColor(kYellow);
        }
    }
    if (secret == proposed && secret != '\0') {
        m_board.setBrushColor(kRed);
        setLetterAt(e.knownLetters, c, secret);
    }

    e.shownColour = m_board.brushColor();
    if (c <= L) {
        const CellResult mark = cellResultForColour(e.shownColour);
        m_grid.markCell(mark);
        GameEvent revealed{GameEventKind::CellRevealed};
        revealed.row = e.row;
        revealed.column = c;
        revealed.letter = char(QChar::fromLatin1(proposed).toUpper().toLatin1());
        revealed.mark = mark;
        revealed.refusal = m_grid.rows.empty() ? Refusal::None : m_grid.rows.back().refusal;
        tell(revealed);
        const QRect cell = cellRect(e.gridLeft, c, e.row);
        if (e.shownColour == kYellow) {
            m_board.setPenColor(kBlack);
            m_board.ellipse(cell);
        } else {
            if (!e.showingSolution)
                m_board.setBrushColor(kWhite);
            m_board.rectangle(cell);
        }
    }
    if (!e.showingSolution)
        m_board.setBrushColor(kWhite);
    if (proposed != '\0')
        m_board.drawText(revealLetterPosition(e.gridLeft, c, e.row), QByteArrayView(&proposed, 1));
    m_view->boardPainted();
}

} // namespace peldo
