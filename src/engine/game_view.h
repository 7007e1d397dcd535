// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of the game besides the board's picture, told by the engine the moment it changes.
#pragma once

#include "engine/game_options.h"
#include "engine/player_lists.h"

#include <QString>

namespace peldo {

// The engine tells its view, and never asks it anything: what the view shows follows from these calls and
// from the engine's state. Every call does nothing by default, so a test's view hears only what it checks.
class GameView {
public:
    virtual ~GameView() = default;

    // The options changed other than through the window (read from the settings, settled by their rules).
    virtual void optionsChanged(const GameOptions& options) { static_cast<void>(options); }
    // A game runs or not: the start button says "Stopper" or "Commencer", the options wait for the end.
    virtual void runningChanged(bool running) { static_cast<void>(running); }
    // The start button's routine begins, to start or to stop: the keyboard leaves the button it pressed.
    virtual void startingOrStopping() {}
    // A game starts with these options: the panels over the grid close, the names and the game's time show.
    virtual void gameStarted(const GameOptions& options, int gameSeconds)
    {
        static_cast<void>(options);
        static_cast<void>(gameSeconds);
    }
    virtual void gridNumberChanged(int number) { static_cast<void>(number); }
    // The score fields: "0" at the start, then points, or in a Super Partie the words found once there are some.
    virtual void scoresChanged(int score1, int score2, bool timed)
    {
        static_cast<void>(score1);
        static_cast<void>(score2);
        static_cast<void>(timed);
    }
    // Player 1 or 2 has the turn; 0: no game runs.
    virtual void turnChanged(int player, const QString& text)
    {
        static_cast<void>(player);
        static_cast<void>(text);
    }
    virtual void gameTimeChanged(int secondsLeft) { static_cast<void>(secondsLeft); }
    // `full`: a new word's time starts, the bar's whole length being `secondsLeft`.
    virtual void wordTimeChanged(int secondsLeft, bool full)
    {
        static_cast<void>(secondsLeft);
        static_cast<void>(full);
    }
    // The message panel: a result (recorded in the results list, under "Fin de la partie") or a notice.
    virtual void messageShown(const QString& text, bool recorded)
    {
        static_cast<void>(text);
        static_cast<void>(recorded);
    }
    virtual void messageClosed() {}
    virtual void listChanged(const ListChange& change) { static_cast<void>(change); }
    virtual void dictionaryLoaded(int words) { static_cast<void>(words); }
    // The board's picture changed: show it.
    virtual void boardPainted() {}
    // The grid reached a moment a player should hear of: a row finished, the grid won or lost, a new grid, the
    // turn passed, the game stopped. Screen readers are told; nothing is drawn.
    virtual void boardSettled() {}
};

} // namespace peldo
