// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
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
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<bool(QKeyEvent&)> m_handler;
};

} // namespace peldo
