// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

namespace peldo {

int virtualKey(int qtKey)
{
    if (qtKey == Qt::Key_Backspace)
        return 8;
    return qtKey;
}

KeyPreview::KeyPreview(QWidget& window, std::function<void(int)> handler)
    : QObject(&window), m_window(&window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    // A key press travels up from the focused control to its parents; only its first stop counts.
    QWidget* first = m_window->focusWidget();
    if (!first)
        first = m_window;
    if (watched == first && m_handler)
        m_handler(virtualKey(static_cast<QKeyEvent*>(event)->key()));
    return false;
}

} // namespace peldo
