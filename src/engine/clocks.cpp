// SPDX-License-Identifier: GPL-3.0-or-later
// The two one-second clocks: the game clock of the Super Partie and the per-word clock.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "match/result_texts.h"
#include "match/scoring.h"
#include "sound/cues.h"

namespace peldo {
void Engine::horlogeTimer()
{
    // A word is being submitted and the add-word question may be open: the game cannot end under it.
    if (m_submitting)
        return;
    Controls& c = m_controls;
    EtatJeu& e = m_etat;
    const GameOptions o = options();
    if (!o.timed())
        return;

    const int target = o.targetWords;
    if (e.tempspartie >= 0)
        --e.tempspartie;
    c.setText(ctl::RxLabel6, QStringLiteral("Secondes : ") + QString::number(e.tempspartie));
    c.setPosition(ctl::TpsGlobal, e.tempspartie);
    const int minutes = o.minutes;
    const int elapsed = minutes * 60 - e.tempspartie;
    for (int threshold : kGameTimeThresholds)
        if (e.tempspartie == threshold && !e.objectif)
            tellTimeLeft(threshold, false);

    if (e.tempspartie > 0 && !e.objectif)
        return;

    c.setEnabled(ctl::Timer1, false);
    c.setEnabled(ctl::horloge, false);
    c.setEnabled(ctl::Timer2, false);
    const int words = e.score1 > 0 ? e.score1 / kPointsPerWord : 0;
    if (words >= target) {
        m_endingResult = timedWonText(words, elapsed, playerName(1));
        m_endingWon = true;
        alert(true, m_endingResult);
        joueson(kCueGameOver, false);
        startOrStopClicked();
        return;
    }

    joueson(kCueGameOver, false);
    const QString lost = timedLostText(words, minutes, playerName(1));
    alert(false, lost);
    m_timedGameLost = true;
    tellGameEnded(lost, false);
    // The solution of the grid in play is revealed in the seventh row; with no grid in play there is none.
    if (e.longueur == 0)
        return;
    // A cell the reveal was showing takes its final colour rather than staying white.
    if (e.couleurprec != 0 && e.colonne >= 1 && e.colonne <= e.longueur)
        finishShownCell();
    // Letters typed meanwhile leave the entry row first, as on a word's time-out: none is left to erase later.
    clearTypedLetters();
    e.ligne = kSolutionRow;
    ecrit(e.motcherche);
    e.solution = true;
}

void Engine::clearTypedLetters()
{
    EtatJeu& e = m_etat;
    m_board.setBrushColor(e.couleurfond);
    for (int i = 1; i <= e.longueur; ++i)
        m_board.drawText(setLetterPosition(e.gauche, i, kEntryRow), " ");
    m_controls.refreshBoard();
    e.nbtapees = 0;
    e.saisie.clear();
}

void Engine::Timer2Timer()
{
    // No second word for the row while the add-word question of a submission is open.
    if (m_submitting)
        return;
    Controls& c = m_controls;
    EtatJeu& e = m_etat;
    // The time of a word does not run during its reveal.
    if (revealRunning())
        return;

    --e.tempsmot;
    const GameOptions o = options();
    const bool limited = o.wordTimeLimit;
    if (limited)
        c.setPosition(ctl::tps, e.tempsmot);
    if (limited && e.longueur != 0 && e.tempsmot == kWordTimeThreshold)
        tellTimeLeft(kWordTimeThreshold, true);
    if (e.tempsmot > 0 || !limited || e.longueur == 0)
        return;

    // Time out: the letters typed so far are erased.
    clearTypedLetters();
    e.tempsmot = o.secondsPerWord;
    c.setPosition(ctl::tps, e.tempsmot);

    if (o.sharedGrid()) {
        // Sharing the grid: the turn passes, no row is spent.
        joueson(kCueTimeOut, false);
        changejoueur();
        return;
    }
    // Otherwise the row is spent on the letters known so far, as if they had been typed.
    ++e.ligne;
    joueson(kCueTimeOut, false);
    ecrit(e.connues.left(e.longueur));
}

void Engine::tellTimeLeft(int seconds, bool wordClock)
{
    GameEvent event{GameEventKind::TimeLeft};
    event.seconds = seconds;
    event.wordClock = wordClock;
    tell(event);
}

} // namespace peldo
