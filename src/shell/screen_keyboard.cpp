// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screen_keyboard.h"

#include "engine/engine.h"
#include "widgets/letter_keyboard.h"

#include <QAbstractButton>

namespace peldo {
namespace {

// Maps the engine's letter states to the keyboard's; Misplaced becomes Elsewhere, and any other
// value shows as Untried.
LetterKeyboard::KeyState keyState(LetterState state)
{
    switch (state) {
    case LetterState::Untried: return LetterKeyboard::KeyState::Untried;
    case LetterState::Absent: return LetterKeyboard::KeyState::Absent;
    case LetterState::Misplaced: return LetterKeyboard::KeyState::Elsewhere;
    case LetterState::RightPlace: return LetterKeyboard::KeyState::RightPlace;
    }
    return LetterKeyboard::KeyState::Untried;
}

} // namespace

ScreenKeyboard::ScreenKeyboard(Engine& engine, LetterKeyboard& keys, QAbstractButton& option,
                               std::function<bool()> takesKeys)
    : m_engine(engine), m_keys(keys)
{
    // A click goes through the same engine call as a real key: the erase key becomes kKeyBackspace
    // and a letter its character code. With no takesKeys every click types.
    m_keys.setClickHandler([&engine, takesKeys = std::move(takesKeys)](char key) {
        if (!takesKeys || takesKeys())
            engine.keyPressed(key == LetterKeyboard::kErase ? kKeyBackspace : int(key));
    });
    // Starts with the option's current state and then follows each toggle; the connection is tied
    // to the keyboard widget, so it ends with it.
    m_keys.setVisible(option.isChecked());
    QObject::connect(&option, &QAbstractButton::toggled, &m_keys, &QWidget::setVisible);
    m_engine.addListener(this);
    // Draws the current game at once, so a keyboard made mid-game does not wait for the next
    // event.
    showGame();
}

ScreenKeyboard::~ScreenKeyboard()
{
    m_engine.removeListener(this);
}

void ScreenKeyboard::gameEvent(const GameEvent&)
{
    // Whatever the event, the phase and all 26 letters are read again from the engine.
    showGame();
}

void ScreenKeyboard::showGame()
{
    const GamePhase phase = m_engine.phase();
    // Keys can be clicked in every phase except NoGame and TimeUp.
    m_keys.setEnabled(phase != GamePhase::NoGame && phase != GamePhase::TimeUp);
    const LetterStates& letters = m_engine.letterStates();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        m_keys.setState(letter, keyState(letters.state(letter)));
}

} // namespace peldo
