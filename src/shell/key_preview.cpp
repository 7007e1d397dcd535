// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

namespace peldo {
namespace {

// The letter A..Z under an accented letter (É, è, Ç, ï...), or 0.
int baseLetter(const QString& text)
{
    if (text.size() != 1 || text.at(0).unicode() < 0x80)
        return 0;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.at(0).toUpper();
    return base >= QLatin1Char('A') && base <= QLatin1Char('Z') ? base.unicode() : 0;
}

} // namespace

int virtualKey(int qtKey, const QString& text)
{
    if (qtKey == Qt::Key_Backspace)
        return 8;
    if (const int letter = baseLetter(text))
        return letter;
    return qtKey;
}

std::vector<int> virtualKeys(int qtKey, const QString& text)
{
    const char16_t letter = text.size() == 1 ? text.at(0).toLower().unicode() : 0;
    if (letter == u'\u0153') // œ
        return {'O', 'E'};
    if (letter == u'\u00e6' || (text.isEmpty() && qtKey == Qt::Key_AE)) // æ
        return {'A', 'E'};
    return {virtualKey(qtKey, text)};
}

KeyPreview::KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler)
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
    if (watched != first || !m_handler)
        return false;
    if (!m_handler(*static_cast<QKeyEvent*>(event)))
        return false;
    // Used up: a graphics view around the window must not take it for itself either.
    event->accept();
    return true;
}

} // namespace peldo
