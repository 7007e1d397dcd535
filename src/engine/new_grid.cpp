// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the board and setting up a new grid.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "grid/text.h"

#include <algorithm>

namespace peldo {
namespace {

constexpr int kFontPoints = 35;

} // namespace

void Engine::clearBoard()
{
    const QImage& picture = m_state.background.picture();
    if (picture.isNull()) {
        m_platform.message(QStringLiteral("Il manque le fichier G.frd"));
        m_platform.closeWindow();
        return;
    }
    m_board.reset(picture);
    m_view->boardPainted();
}

void Engine::newGrid()
{
    GameState& e = m_state;
    const GameOptions o = options();
    // With no length checked the length stays as it was.
    if (o.wordLength != 0)
        e.length = o.wordLength;

    // A length without words would give an empty secret that no proposal can match: start no grid. The word of
    // the day brings its own secret.
    const bool daily = m_daily.number > 0;
    const bool lengthKnown = e.length >= kMinWordLength && e.length <= kMaxWordLength;
    const int words = lengthKnown ? std::min(e.wordCounts[std::size_t(e.length)], e.wordTables[e.length].stored()) : 0;
    if (words <= 0 && !daily) {
        const int asked = e.length;
        e.length = 0;
        e.typedCount = 0;
        e.typed.clear();
        // Stop first, so that no clock acts on the missing grid while the message is open.
        if (gameRunning())
            startOrStopClicked();
        m_platform.message(QStringLiteral("Le dictionnaire ne contient aucun mot de %1 lettres.").arg(asked));
        return;
    }
    const int L = e.length;

    e.targetReached = false;
    m_view->boardPainted();
    clearBoard();
    e.gridLeft = gridLeftFor(L);
    e.typed.clear();
    e.row = 0;
    e.typedCount = 0;
    e.column = 0;
    e.showingSolution = false;

    m_board.setFont(boardFont(QStringLiteral("courier new"), kFontPoints, true));
    e.backgroundColour = kNavy;
    m_board.setFontColor(kBlack);
    m_board.setLightLettersOnNavy(o.lightLetters);

    // The secret comes from the table's pool of everyday words, or with "Mots rares" from every word but the never drawn;
    // the word of the day's from its calendar.
    if (daily) {
        e.secret = m_daily.secret;
    } else {
        const int range = o.rareWords ? e.wordTables[L].rareRange(words) : e.wordTables[L].drawRange(words);
        m_platform.reseedRandom();
        e.secret = e.wordTables[L].slot(std::clamp(m_platform.randomBelow(range), 0, range - 1)).toByteArray();
    }
    // The grid that just ended stays in the board's reading until this one ends.
    m_previousGrid = m_grid.outcome == GridOutcome::Playing ? GridRecord() : m_grid;
    m_grid.start(L, e.secret);

    e.knownLetters = QByteArray(kKnownLettersSize, ' ');
    setLetterAt(e.knownLetters, 1, letterAt(e.secret, 1));

    for (int c = 1; c <= L; ++c)
        for (int r = 1; r <= kEntryRow; ++r) {
            m_board.setBrushColor(kNavy);
            m_board.rectangle(cellRect(e.gridLeft, c, r));
        }

    m_board.setBrushColor(e.backgroundColour);
    m_board.drawText(setLetterPosition(e.gridLeft, e.column + 1, e.row + 1), e.secret.left(1));

    if (o.secondLetter) {
        // Neither the first nor the last letter.
        const int k = 2 + std::clamp(m_platform.randomBelow(L - 2), 0, L - 3);
        setLetterAt(e.knownLetters, k, letterAt(e.secret, k));
        m_board.drawText(setLetterPosition(e.gridLeft, k, 1), e.secret.mid(k - 1, 1));
    }
    m_board.setBrushColor(e.backgroundColour);

    e.wordSecondsLeft = o.secondsPerWord;
    m_view->wordTimeChanged(e.wordSecondsLeft, true);
    m_view->boardPainted();
    m_view->boardSettled();

    GameEvent started{GameEventKind::GridStarted};
    started.length = L;
    started.player = e.player;
    started.given = e.knownLetters.left(L);
    tell(started);
}

} // namespace peldo
