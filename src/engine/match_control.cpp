// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and stopping a game, the players' turns, scoring and the end of each grid.
#include "engine/engine.h"
#include "grid/geometry.h"
#include "grid/text.h"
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
void showWordCount(Controls& controls, EditCtl field, int score)
{
    if (score > kPointsPerWord)
        controls.setText(field, QString::number(score / kPointsPerWord) + QStringLiteral(" mots"));
    else if (score > 0)
        controls.setText(field, QString::number(score / kPointsPerWord) + QStringLiteral(" mot"));
}

} // namespace

void Engine::startDaily(const DailyGrid& daily)
{
    if (gameRunning() || daily.number < 1 || daily.secret.size() < kMinWordLength ||
        daily.secret.size() > kMaxWordLength)
        return;
    m_daily = daily;
    startOrStopClicked();
}

bool Engine::confirmDailyStop()
{
    // The reveal holds still while the question is open, and goes on if the player keeps playing.
    const bool revealing = revealRunning();
    m_controls.setEnabled(ctl::Timer1, false);
    const bool stop = m_platform.confirm(QString::fromUtf8(kDailyStopQuestion));
    if (!stop && revealing && gameRunning())
        m_controls.setEnabled(ctl::Timer1, true);
    return stop;
}

void Engine::startOrStopClicked()
{
    Controls& c = m_controls;
    if (gameRunning() && m_daily.number > 0) {
        // Stopping the word of the day gives it up: it counts as lost.
        if (!confirmDailyStop() || !gameRunning() || m_daily.number == 0)
            return;
        tellGridEnded(false);
    }
    c.setFocus(ctl::GradBtn9);
    // A reveal in progress stops where it is, whichever way the button goes.
    c.setEnabled(ctl::Timer1, false);
    const bool alreadyOver = m_timedGameLost;
    m_timedGameLost = false;

    if (gameRunning()) {
        c.setEnabled(ctl::Timer2, false);
        c.setEnabled(ctl::horloge, false);
        c.setEnabled(ctl::GradBtn1, true);
        c.setEnabled(ctl::dailyButton, true);
        setRunning(false);
        Chargefond();
        c.boardChanged();
        // A game that ends with a result was told so by whoever ended it.
        if (!alreadyOver)
            tellGameEnded(m_endingResult, m_endingWon);
        m_endingResult.clear();
        m_endingWon = false;
        m_daily = DailyGrid();
        return;
    }

    joueson(kCueGameStart, false);
    setRunning(true);
    c.setVisible(ctl::Ecran, true);
    c.setEnabled(ctl::GradBtn1, false);
    c.setEnabled(ctl::dailyButton, false);
    // The message panel is left alone: it holds back grids until its "Ok".
    for (PanelCtl panel : {ctl::Panel1, ctl::Panel2, ctl::Panel3, ctl::Panel4})
        c.setVisible(panel, false);

    const GameOptions o = options();
    m_names[0] = o.name1;
    m_names[1] = o.twoPlayers() ? o.name2 : QString();
    c.setText(ctl::nom1, m_names[0]);
    c.setText(ctl::nom2, m_names[1]);

    m_etat.tempspartie = o.minutes * 60;
    c.setMaximum(ctl::TpsGlobal, m_etat.tempspartie);
    c.setPosition(ctl::TpsGlobal, m_etat.tempspartie);

    m_etat.vitesse = o.slowReveal ? 200 : 125;
    c.setInterval(ctl::Timer1, m_etat.vitesse);

    m_etat.numgrille = 1;
    m_grid = GridRecord();
    m_etat.score1 = 0;
    m_etat.score2 = 0;
    c.setText(ctl::S1, QStringLiteral("0"));
    c.setText(ctl::S2, QStringLiteral("0"));

    GameEvent started{GameEventKind::GameStarted};
    started.options = o;
    tell(started);
    tellScores();

    // changejoueur turns this into the first player: always player 1 alone, either one at random for two.
    m_etat.joueur = o.twoPlayers() ? 1 + m_platform.randomBelow(2) : 2;
    changejoueur();

    c.setText(ctl::LabelGrille, gridLabel(m_etat.numgrille));
    c.setEnabled(ctl::horloge, true);
    c.setEnabled(ctl::Timer2, true);
    init();
}

void Engine::closeLostTimedGame()
{
    // The clocks stopped with the time, and the listeners heard the result then. A solution still being
    // revealed finishes on the board, and stays there until the next game.
    m_timedGameLost = false;
    m_controls.setEnabled(ctl::GradBtn1, true);
    setRunning(false);
    m_controls.boardChanged();
}

void Engine::endGameWon(const QString& text)
{
    alert(true, text);
    m_endingResult = text;
    m_endingWon = true;
    startOrStopClicked();
}

void Engine::changejoueur()
{
    m_etat.joueur = m_etat.joueur == 1 ? 2 : 1;
    const bool first = m_etat.joueur == 1;
    m_controls.setLeft(ctl::RxLabel2, first ? kTurnLabelLeft1 : kTurnLabelLeft2);
    m_controls.setText(ctl::RxLabel2, QStringLiteral("À ") + playerName(m_etat.joueur) + QStringLiteral(" de jouer"));
    m_controls.boardChanged();
    GameEvent turn{GameEventKind::TurnPassed};
    turn.player = m_etat.joueur;
    turn.name = playerName(m_etat.joueur);
    tell(turn);
}

void Engine::endDailyGame(bool found)
{
    Controls& c = m_controls;
    for (TimerCtl timer : {ctl::Timer1, ctl::horloge, ctl::Timer2})
        c.setEnabled(timer, false);
    c.setEnabled(ctl::GradBtn1, true);
    c.setEnabled(ctl::dailyButton, true);
    // No grid in play; the one just played stays on the board until the next start, the word typed last
    // gone from the entry row below it.
    EtatJeu& e = m_etat;
    if (found) {
        m_board.setBrushColor(e.couleurfond);
        for (int j = 1; j <= e.longueur; ++j) {
            m_board.rectangle(cellRect(e.gauche, j, kEntryRow));
            m_board.drawText(setLetterPosition(e.gauche, j, kEntryRow), " ");
        }
        c.refreshBoard();
    }
    e.longueur = 0;
    setRunning(false);
    c.boardChanged();
    const int tries = m_grid.triesUsed();
    const QString text = found ? QStringLiteral("Mot du jour n° %1 trouvé en %2 essai%3")
                                     .arg(m_daily.number)
                                     .arg(tries)
                                     .arg(tries > 1 ? QStringLiteral("s") : QString())
                               : QStringLiteral("Mot du jour n° %1 non trouvé").arg(m_daily.number);
    tellGameEnded(text, found);
    m_daily = DailyGrid();
}

void Engine::tellGridEnded(bool found)
{
    const EtatJeu& e = m_etat;
    GameEvent ended{GameEventKind::GridEnded};
    ended.found = found;
    ended.solution = m_grid.secret;
    ended.text = m_accents.display(m_grid.secret);
    ended.row = m_grid.triesUsed();
    ended.player = e.joueur;
    ended.score = e.joueur == 1 ? e.score1 : e.score2;
    tell(ended);
}

void Engine::gagne()
{
    Controls& c = m_controls;
    EtatJeu& e = m_etat;
    const GameOptions o = options();

    if (!e.solution)
        joueson(kCueWordFound, false);
    if (m_daily.number > 0) {
        // The word of the day scores no points: its grid is the whole game.
        tellGridEnded(!e.solution);
        endDailyGame(!e.solution);
        return;
    }
    if (!e.solution)
        (e.joueur == 1 ? e.score1 : e.score2) += kPointsPerWord;
    tellGridEnded(!e.solution);
    // The solution of a lost Super Partie finishing after its message ended the game: nothing follows it.
    if (!gameRunning()) {
        e.longueur = 0;
        return;
    }
    if (!e.solution) {
        tellScores();
        const int target = o.targetPoints;
        // Only the player who just scored can have reached the target: one win, one stop.
        if (o.points() && e.score1 >= target) {
            endGameWon(pointsWonText(playerName(1), e.score1, e.numgrille));
        } else if (o.points() && e.score2 >= target) {
            endGameWon(pointsWonText(playerName(2), e.score2, e.numgrille));
        }
    }

    if (o.timed()) {
        showWordCount(c, ctl::S1, e.score1);
        showWordCount(c, ctl::S2, e.score2);
        if (e.score1 >= o.targetWords * kPointsPerWord && !e.solution) {
            // The game clock ends the game as won, counting one more second.
            e.objectif = true;
            horlogeTimer();
            return;
        }
    } else {
        c.setText(ctl::S1, QString::number(e.score1) + QStringLiteral(" pts"));
        c.setText(ctl::S2, QString::number(e.score2) + QStringLiteral(" pts"));
    }

    // A failed grid keeps its solution on the board.
    if (!e.solution)
        Chargefond();
    if (e.solution && o.twoPlayers())
        changejoueur();

    ++e.numgrille;
    c.setText(ctl::LabelGrille, gridLabel(e.numgrille));

    if (gameRunning() && !m_timedGameLost && !c.isVisible(ctl::qvlPanel1)) {
        init();
    } else {
        // No grid in play until the next one is set up: nothing can be typed against the old secret,
        // and "Ok" on the message panel knows a grid is owed.
        e.longueur = 0;
    }
}

} // namespace peldo
