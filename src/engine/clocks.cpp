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
    if (!c.isChecked(Ctl::RadioButton5))
        return;

    const int target = c.value(Ctl::SpinEdit1);
    if (e.tempspartie >= 0)
        --e.tempspartie;
    c.setText(Ctl::RxLabel6, QStringLiteral("Secondes : ") + QString::number(e.tempspartie));
    c.setPosition(Ctl::TpsGlobal, e.tempspartie);
    const int minutes = c.value(Ctl::SpinEdit4);
    const int elapsed = minutes * 60 - e.tempspartie;

    if (e.tempspartie > 0 && !e.objectif)
        return;

    c.setEnabled(Ctl::Timer1, false);
    c.setEnabled(Ctl::horloge, false);
    c.setEnabled(Ctl::Timer2, false);
    const int words = e.score1 > 0 ? e.score1 / kPointsPerWord : 0;
    if (words >= target) {
        alert(true, timedWonText(words, elapsed, c.text(Ctl::nom1)));
        joueson(kCueGameOver, false);
        startOrStopClicked();
        return;
    }

    joueson(kCueGameOver, false);
    alert(false, timedLostText(words, minutes, c.text(Ctl::nom1)));
    m_timedGameLost = true;
    // The solution of the grid in play is revealed in the seventh row; with no grid in play there is none.
    if (e.longueur == 0)
        return;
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
    if (c.isEnabled(Ctl::Timer1))
        return;

    --e.tempsmot;
    const bool limited = c.isChecked(Ctl::CheckBox1);
    if (limited)
        c.setPosition(Ctl::tps, e.tempsmot);
    if (e.tempsmot > 0 || !limited || e.longueur == 0)
        return;

    // Time out: the letters typed so far are erased.
    clearTypedLetters();
    e.tempsmot = c.value(Ctl::SpinEdit3);
    c.setPosition(Ctl::tps, e.tempsmot);

    if (c.isChecked(Ctl::RadioButton3)) {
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

} // namespace peldo
