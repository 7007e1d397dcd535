// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QKeyEvent;

namespace peldo {

// The game's key code for a key press: letters 65..90 (as Qt has them), Backspace 8, any other key its Qt
// code. A key whose text is one accented letter (é, Ç, ù, a dead-key sequence's result...) is its base
// letter: the keyboards of French speakers have them as keys of their own.
int virtualKey(int qtKey, const QString& text = {});
// The game's key codes for a key press: the ligatures œ and æ (either case) type two letters, OE and AE, as the
// dictionary spells them; any other key is virtualKey's one code.
std::vector<int> virtualKeys(int qtKey, const QString& text = {});

// Shows every key press aimed at a window to `handler` before the control with the focus gets it; the
// handler returns true when it used the key up, and the control never sees it.
// Watches the application, so it also sees keys that reach the window through a graphics view.
//
// A keystroke also ends where it began. The key that answers a box (Return on "Oui") is still down when the
// box closes: its release and its repeats would go to the window, and press the button the game has just
// put the focus on. The key that opened a box, held down, would answer it by repeating. Either way its
// repeats and its release are dropped until it is let go.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a key went down: the window, or the modal box open then.
    struct Keystroke {
        bool inBox = false;
        QPointer<QWidget> box;
        quint64 droppedReleaseAt = 0; // when its release was dropped, if it was
    };

    bool strayed(const QKeyEvent& event);

    QPointer<QWidget> m_window;
    std::function<bool(QKeyEvent&)> m_handler;
    std::map<int, Keystroke> m_down;
};

} // namespace peldo
