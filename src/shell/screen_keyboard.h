// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"

#include <functional>

class QAbstractButton;

namespace peldo {

class Engine;
class LetterKeyboard;

// The letter keyboard under the buttons, tied to the game: its keys show what the game has told about each
// letter of the grid in play, as each cell is revealed; a click types as the letter's key (or Backspace)
// does; it is greyed outside a game, and shown only while its option is checked.
class ScreenKeyboard : public GameListener {
public:
    // `takesKeys`, when given, says whether a click may type now (not while a panel covers the grid).
    ScreenKeyboard(Engine& engine, LetterKeyboard& keys, QAbstractButton& option,
                   std::function<bool()> takesKeys = nullptr);
    ~ScreenKeyboard() override;
    ScreenKeyboard(const ScreenKeyboard&) = delete;
    ScreenKeyboard& operator=(const ScreenKeyboard&) = delete;

    void gameEvent(const GameEvent& event) override;

private:
    void showGame();

    Engine& m_engine;
    LetterKeyboard& m_keys;
};

} // namespace peldo
