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

// A name field left empty keeps the default name: the turn line and the results always name a player.
QString nameOrDefault(const QString& name, const QString& fallback)
{
    return name.trimmed().isEmpty() ? fallback : name;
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
    setClock(Clock::Reveal, false);
    const bool stop = m_platform.confirm(QString::fromUtf8(kDailyStopQuestion));
    if (!stop && revealing && gameRunning())
        setClock(Clock::Reveal, true);
    return stop;
}

void Engine::startOrStopClicked()
{
    if (gameRunning() && m_daily.number > 0) {
        // Stopping the word of the day gives it up: it counts as lost.
        if (!confirmDailyStop() || !gameRunning() || m_daily.number == 0)
            return;
        tellGridEnded(false);
    }
    m_view->startingOrStopping();
    // A reveal in progress stops where it is, whichever way the button goes.
    setClock(Clock::Reveal, false);
    const bool alreadyOver = m_timedGameLost;
    m_timedGameLost = false;

    if (gameRunning()) {
        setClock(Clock::Word, false);
        setClock(Clock::Game, false);
        setRunning(false);
        clearBoard();
        m_view->boardSettled();
        // A game that ends with a result was told so by whoever ended it.
        if (!alreadyOver)
            tellGameEnded(m_endingResult, m_endingWon);
        m_endingResult.clear();
        m_endingWon = false;
        m_daily = DailyGrid();
        return;
    }

    playCue(kCueGameStart, false);
    setRunning(true);

    const GameOptions o = options();
    m_names[0] = nameOrDefault(o.name1, GameOptions().name1);
    m_names[1] = o.twoPlayers() ? nameOrDefault(o.name2, GameOptions().name2) : QString();
    m_state.gameSecondsLeft = o.minutes * 60;
    // The message panel is left alone: it holds back grids until its "Ok".
    m_view->gameStarted(o, m_state.gameSecondsLeft);

    m_state.revealInterval = o.slowReveal ? 200 : 125;
    m_platform.setRevealInterval(m_state.revealInterval);

    m_state.gridNumber = 1;
    m_grid = GridRecord();
    m_state.score1 = 0;
    m_state.score2 = 0;

    GameEvent started{GameEventKind::GameStarted};
    started.options = o;
    tell(started);
    tellScores();

    // passTurn turns this into the first player: always player 1 alone, either one at random for two.
    m_state.player = o.twoPlayers() ? 1 + m_platform.randomBelow(2) : 2;
    passTurn();

    m_view->gridNumberChanged(m_state.gridNumber);
    setClock(Clock::Game, true);
    setClock(Clock::Word, true);
    newGrid();
}

void Engine::closeLostTimedGame()
{
    // The clocks stopped with the time, and the listeners heard the result then. A solution still being
    // revealed finishes on the board, and stays there until the next game.
    m_timedGameLost = false;
    setRunning(false);
    m_view->boardSettled();
}

void Engine::endGameWon(const QString& text)
{
    showMessage(true, text);
    m_endingResult = text;
    m_endingWon = true;
    startOrStopClicked();
}

void Engine::passTurn()
{
    m_state.player = m_state.player == 1 ? 2 : 1;
    m_turnText = QStringLiteral("À ") + playerName(m_state.player) + QStringLiteral(" de jouer");
    m_view->turnChanged(m_state.player, m_turnText);
    m_view->boardSettled();
    GameEvent turn{GameEventKind::TurnPassed};
    turn.player = m_state.player;
    turn.name = playerName(m_state.player);
    tell(turn);
}

void Engine::endDailyGame(bool found)
{
    stopClocks();
    // No grid in play; the one just played stays on the board until the next start, the word typed last
    // gone from the entry row below it.
    GameState& e = m_state;
    if (found) {
        m_board.setBrushColor(e.backgroundColour);
        for (int j = 1; j <= e.length; ++j) {
            m_board.rectangle(cellRect(e.gridLeft, j, kEntryRow));
            m_board.drawText(setLetterPosition(e.gridLeft, j, kEntryRow), " ");
        }
        m_view->boardPainted();
    }
    e.length = 0;
    setRunning(false);
    m_view->boardSettled();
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
    const GameState& e = m_state;
    GameEvent ended{GameEventKind::GridEnded};
    ended.found = found;
    ended.solution = m_grid.secret;
    ended.text = m_accents.display(m_grid.secret);
    ended.row = m_grid.triesUsed();
    ended.player = e.player;
    ended.score = e.player == 1 ? e.score1 : e.score2;
    tell(ended);
}

void Engine::endGrid()
{
    GameState& e = m_state;
    const GameOptions o = options();

    if (!e.showingSolution)
        playCue(kCueWordFound, false);
    if (m_daily.number > 0) {
        // The word of the day scores no points: its grid is the whole game.
        tellGridEnded(!e.showingSolution);
        endDailyGame(!e.showingSolution);
        return;
    }
    if (!e.showingSolution)
        (e.player == 1 ? e.score1 : e.score2) += kPointsPerWord;
    tellGridEnded(!e.showingSolution);
    // The solution of a lost Super Partie finishing after its message ended the game: nothing follows it.
    if (!gameRunning()) {
        e.length = 0;
        return;
    }
    if (!e.showingSolution) {
        tellScores();
        const int target = o.targetPoints;
        // Only the player who just scored can have reached the target: one win, one stop.
        if (o.points() && e.score1 >= target) {
            endGameWon(pointsWonText(playerName(1), e.score1, e.gridNumber));
        } else if (o.points() && e.score2 >= target) {
            endGameWon(pointsWonText(playerName(2), e.score2, e.gridNumber));
        }
    }

    m_view->scoresChanged(e.score1, e.score2, o.timed());
    if (o.timed()) {
        if (e.score1 >= o.targetWords * kPointsPerWord && !e.showingSolution) {
            // The game clock ends the game as won, counting one more second.
            e.targetReached = true;
            gameClockTick();
            return;
        }
    }

    // A failed grid keeps its solution on the board.
    if (!e.showingSolution)
        clearBoard();
    if (e.showingSolution && o.twoPlayers())
        passTurn();

    ++e.gridNumber;
    m_view->gridNumberChanged(e.gridNumber);

    if (gameRunning() && !m_timedGameLost && !m_messageShowing) {
        newGrid();
    } else {
        // No grid in play until the next one is set up: nothing can be typed against the old secret,
        // and "Ok" on the message panel knows a grid is owed.
        e.length = 0;
    }
}

} // namespace peldo
