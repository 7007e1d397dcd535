// SPDX-License-Identifier: GPL-3.0-or-later
// The two one-second clocks: the game clock of the Super Partie and the per-word clock.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "match/result_texts.h"
#include "match/scoring.h"
#include "sound/cues.h"

namespace peldo {
void Engine::gameClockTick()
{
    // A word is being submitted and the add-word question may be open: the game cannot end under it.
    if (m_submitting)
        return;
    GameState& e = m_state;
    const GameOptions o = options();
    if (!o.timed())
        return;

    const int target = o.targetWords;
    if (e.gameSecondsLeft >= 0)
        --e.gameSecondsLeft;
    m_view->gameTimeChanged(e.gameSecondsLeft);
    const int minutes = o.minutes;
    const int elapsed = minutes * 60 - e.gameSecondsLeft;
    for (int threshold : kGameTimeThresholds)
        if (e.gameSecondsLeft == threshold && !e.targetReached)
            tellTimeLeft(threshold, false);

    if (e.gameSecondsLeft > 0 && !e.targetReached)
        return;

    stopClocks();
    const int words = e.score1 > 0 ? e.score1 / kPointsPerWord : 0;
    if (words >= target) {
        m_endingResult = timedWonText(words, elapsed, playerName(1));
        m_endingWon = true;
        showMessage(true, m_endingResult);
        playCue(kCueGameOver, false);
        startOrStopClicked();
        return;
    }

    playCue(kCueGameOver, false);
    const QString lost = timedLostText(words, minutes, playerName(1));
    showMessage(false, lost);
    m_timedGameLost = true;
    tellGameEnded(lost, false);
    // The solution of the grid in play is revealed in the seventh row; with no grid in play there is none.
    if (e.length == 0)
        return;
    // A cell the reveal was showing takes its final colour rather than staying white.
    if (e.shownColour != 0 && e.column >= 1 && e.column <= e.length)
        finishShownCell();
    // Letters typed meanwhile leave the entry row first, as on a word's time-out: none is left to erase later.
    clearTypedLetters();
    e.row = kSolutionRow;
    submitRow(e.secret);
    e.showingSolution = true;
}

void Engine::clearTypedLetters()
{
    GameState& e = m_state;
    m_board.setBrushColor(e.backgroundColour);
    for (int i = 1; i <= e.length; ++i)
        m_board.drawText(setLetterPosition(e.gridLeft, i, kEntryRow), " ");
    m_view->boardPainted();
    e.typedCount = 0;
    e.typed.clear();
}

void Engine::wordClockTick()
{
    // No second word for the row while the add-word question of a submission is open.
    if (m_submitting)
        return;
    GameState& e = m_state;
    // The time of a word does not run during its reveal.
    if (revealRunning())
        return;

    --e.wordSecondsLeft;
    const GameOptions o = options();
    const bool limited = o.wordTimeLimit;
    if (limited)
        m_view->wordTimeChanged(e.wordSecondsLeft, false);
    if (limited && e.length != 0 && e.wordSecondsLeft == kWordTimeThreshold)
        tellTimeLeft(kWordTimeThreshold, true);
    if (e.wordSecondsLeft > 0 || !limited || e.length == 0)
        return;

    // Time out: the letters typed so far are erased.
    clearTypedLetters();
    e.wordSecondsLeft = o.secondsPerWord;
    m_view->wordTimeChanged(e.wordSecondsLeft, false);

    if (o.sharedGrid()) {
        // Sharing the grid: the turn passes, no row is spent.
        playCue(kCueTimeOut, false);
        passTurn();
        return;
    }
    // Otherwise the row is spent on the letters known so far, as if they had been typed.
    ++e.row;
    playCue(kCueTimeOut, false);
    submitRow(e.knownLetters.left(e.length));
}

void Engine::tellTimeLeft(int seconds, bool wordClock)
{
    GameEvent event{GameEventKind::TimeLeft};
    event.seconds = seconds;
    event.wordClock = wordClock;
    tell(event);
}

} // namespace peldo
