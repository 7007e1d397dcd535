// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and stopping a game, the players' turns, scoring and the end of each grid.
#include "engine/engine.h"
#include "match/result_texts.h"
#include "match/scoring.h"
#include "sound/cues.h"

namespace peldo {
namespace {

constexpr int kTurnLabelLeft1 = 41;
constexpr int kTurnLabelLeft2 = 790;

QString gridLabel(int numgrille)
{
    return QStringLiteral("Grille :") + QString::number(numgrille);
}

// The timed game counts words: nothing until the first, then "1 mot", "2 mots"...
void showWordCount(Controls& controls, Ctl field, int score)
{
    if (score > kPointsPerWord)
        controls.setText(field, QString::number(score / kPointsPerWord) + QStringLiteral(" mots"));
    else if (score > 0)
        controls.setText(field, QString::number(score / kPointsPerWord) + QStringLiteral(" mot"));
}

} // namespace

void Engine::startOrStopClicked()
{
    Controls& c = m_controls;
    c.setFocus(Ctl::GradBtn9);
    // A reveal in progress stops where it is, whichever way the button goes.
    c.setEnabled(Ctl::Timer1, false);
    m_timedGameLost = false;

    if (gameRunning()) {
        c.setEnabled(Ctl::Timer2, false);
        c.setEnabled(Ctl::horloge, false);
        c.setEnabled(Ctl::GradBtn1, true);
        c.setText(Ctl::button1, QString::fromUtf8(kStartCaption));
        Chargefond();
        c.boardChanged();
        return;
    }

    joueson(kCueGameStart, false);
    c.setText(Ctl::button1, QString::fromUtf8(kStopCaption));
    c.setVisible(Ctl::Ecran, true);
    c.setEnabled(Ctl::GradBtn1, false);
    // The message panel is left alone: it holds back grids until its "Ok".
    for (Ctl panel : {Ctl::Panel1, Ctl::Panel2, Ctl::Panel3, Ctl::Panel4})
        c.setVisible(panel, false);

    const bool onePlayer = c.isChecked(Ctl::RadioButton1);
    c.setText(Ctl::nom1, c.text(Ctl::Edit1));
    c.setText(Ctl::nom2, onePlayer ? QString() : c.text(Ctl::Edit2));

    m_etat.tempspartie = c.value(Ctl::SpinEdit4) * 60;
    c.setMaximum(Ctl::TpsGlobal, m_etat.tempspartie);
    c.setPosition(Ctl::TpsGlobal, m_etat.tempspartie);

    m_etat.vitesse = c.isChecked(Ctl::RadioButton6) ? 200 : 125;
    c.setInterval(Ctl::Timer1, m_etat.vitesse);

    m_etat.numgrille = 1;
    m_grid = GridRecord();
    m_etat.score1 = 0;
    m_etat.score2 = 0;
    c.setText(Ctl::S1, QStringLiteral("0"));
    c.setText(Ctl::S2, QStringLiteral("0"));

    // changejoueur turns this into the first player: always player 1 alone, either one at random for two.
    m_etat.joueur = onePlayer ? 2 : 1 + m_platform.randomBelow(2);
    changejoueur();

    c.setText(Ctl::LabelGrille, gridLabel(m_etat.numgrille));
    c.setEnabled(Ctl::horloge, true);
    c.setEnabled(Ctl::Timer2, true);
    init();
}

void Engine::changejoueur()
{
    m_etat.joueur = m_etat.joueur == 1 ? 2 : 1;
    const bool first = m_etat.joueur == 1;
    m_controls.setLeft(Ctl::RxLabel2, first ? kTurnLabelLeft1 : kTurnLabelLeft2);
    m_controls.setText(Ctl::RxLabel2,
                       QStringLiteral("A ") + m_controls.text(first ? Ctl::nom1 : Ctl::nom2) + QStringLiteral(" de jouer"));
    m_controls.boardChanged();
}

void Engine::gagne()
{
    Controls& c = m_controls;
    EtatJeu& e = m_etat;
    const bool points = c.isChecked(Ctl::RadioButton4);

    if (!e.solution) {
        joueson(kCueWordFound, false);
        (e.joueur == 1 ? e.score1 : e.score2) += kPointsPerWord;
        const int target = c.value(Ctl::SpinEdit2);
        // Only the player who just scored can have reached the target: one win, one stop.
        if (points && e.score1 >= target) {
            alert(true, pointsWonText(1, c.text(Ctl::nom1), e.score1, e.numgrille));
            startOrStopClicked();
        } else if (points && e.score2 >= target) {
            alert(true, pointsWonText(2, c.text(Ctl::nom2), e.score2, e.numgrille));
            startOrStopClicked();
        }
    }

    if (c.isChecked(Ctl::RadioButton5)) {
        showWordCount(c, Ctl::S1, e.score1);
        showWordCount(c, Ctl::S2, e.score2);
        if (e.score1 >= c.value(Ctl::SpinEdit1) * kPointsPerWord && !e.solution) {
            // The game clock ends the game as won, counting one more second.
            e.objectif = true;
            horlogeTimer();
            return;
        }
    } else {
        c.setText(Ctl::S1, QString::number(e.score1) + QStringLiteral(" pts"));
        c.setText(Ctl::S2, QString::number(e.score2) + QStringLiteral(" pts"));
    }

    // A failed grid keeps its solution on the board.
    if (!e.solution)
        Chargefond();
    if (e.solution && !c.isChecked(Ctl::RadioButton1))
        changejoueur();

    ++e.numgrille;
    c.setText(Ctl::LabelGrille, gridLabel(e.numgrille));

    if (gameRunning() && !m_timedGameLost && !c.isVisible(Ctl::qvlPanel1)) {
        init();
    } else {
        // No grid in play until the next one is set up: nothing can be typed against the old secret,
        // and "Ok" on the message panel knows a grid is owed.
        e.longueur = 0;
    }
}

} // namespace peldo
