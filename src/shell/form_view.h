// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_view.h"
#include "shell/controls.h"

#include <functional>

namespace peldo {

class Engine;

// Shows the game in the window's controls: the start button, the names, scores, grid counter and turn line,
// the time bars, the message panel and the two list boxes, from what the engine tells and its state.
class FormView : public GameView {
public:
    // `showOptions` puts options that did not come from the window into the options panel.
    FormView(Controls& controls, const Engine& engine, std::function<void(const GameOptions&)> showOptions);

    void optionsChanged(const GameOptions& options) override;
    void runningChanged(bool running) override;
    void startingOrStopping() override;
    void gameStarted(const GameOptions& options, int gameSeconds) override;
    void gridNumberChanged(int number) override;
    void scoresChanged(int score1, int score2, bool timed) override;
    void turnChanged(int player, const QString& text) override;
    void gameTimeChanged(int secondsLeft) override;
    void wordTimeChanged(int secondsLeft, bool full) override;
    void messageShown(const QString& text, bool recorded) override;
    void messageClosed() override;
    void listChanged(const ListChange& change) override;
    void dictionaryLoaded(int words) override;
    void boardPainted() override;
    void boardSettled() override;

private:
    Controls& m_controls;
    const Engine& m_engine;
    std::function<void(const GameOptions&)> m_showOptions;
};

// The list box that shows a list.
ListCtl listBoxOf(PlayerList list);

} // namespace peldo
