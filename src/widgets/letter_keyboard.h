// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;

namespace peldo {

// A compact French (AZERTY) keyboard of the 26 letters and an erase key, each key showing what is known of
// its letter with the marks of a letter grid: nothing yet (a light key), right place (a red square behind the
// letter), elsewhere (a yellow disc), absent (a dimmed navy key). The keys fill the widget in three rows
// (A..P, Q..M, W..N and the erase key) and scale with it. A click on a key is handed to the click handler;
// neither the keyboard nor its keys ever take the keyboard focus. Disabled, it is drawn greyed.
// Screen readers meet each key as a button named by its letter, its state in its description.
class LetterKeyboard : public QWidget {
public:
    enum class KeyState { Untried, RightPlace, Elsewhere, Absent };
    // The erase key's character, as the keys' handler receives it.
    static constexpr char kErase = '\b';

    explicit LetterKeyboard(QWidget* parent = nullptr);

    // For a letter 'A'..'Z'; anything else is ignored (and reads as Untried).
    void setState(char letter, KeyState state);
    KeyState state(char letter) const;
    // Every key back to Untried.
    void clearStates();

    // Called with the letter 'A'..'Z', or kErase, of each key clicked.
    void setClickHandler(std::function<void(char key)> handler) { m_onClick = std::move(handler); }

    // A key by its character ('A'..'Z' or kErase); nullptr for any other.
    QAbstractButton* key(char key) const;

    // "bien placée", "mal placée", "absente", "pas encore essayée".
    static QString stateText(KeyState state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeKeys();

    static constexpr int kLetters = 26;
    std::array<QAbstractButton*, kLetters + 1> m_keys{}; // A..Z, then erase
    std::function<void(char)> m_onClick;
};

} // namespace peldo
