// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace peldo {

// The game's key code for a Qt key: letters 65..90 (as Qt has them), Backspace 8, any other key its Qt code.
int virtualKey(int qtKey);

// Shows every key press aimed at a window to `handler` before the control with the focus gets it.
// Watches the application, so it also sees keys that reach the window through a graphics view.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<void(int)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void(int)> m_handler;
};

} // namespace peldo
