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
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (strayed(*static_cast<QKeyEvent*>(event))) {
        // Accepted, so that no shortcut takes it either.
        event->accept();
        return true;
    }
    if (type != QEvent::KeyPress || !m_window)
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

// Whether the event is the repeat or the release of a key pressed somewhere else than where it now goes: in a
// box that has closed since, or in the window before a box opened over it. Each event is seen at every stop
// on its way (the window's handle, the focused control, its parents): only the first one changes anything.
bool KeyPreview::strayed(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == 0) // a text with no key of its own (an input method's): nothing to follow
        return false;
    QWidget* box = QApplication::activeModalWidget();
    if (box && m_window && box == m_window->window())
        box = nullptr; // the window itself, shown modal
    const auto found = m_down.find(key);
    const bool pressed = event.type() != QEvent::KeyRelease;
    if (pressed && !event.isAutoRepeat()) {
        // X repeats a held key as a release and a press at the same moment, and the desktop does not always
        // see it is one: such a press goes on with the keystroke whose release was dropped.
        const bool goesOn = found != m_down.end() && found->second.droppedReleaseAt != 0 &&
                            found->second.droppedReleaseAt == event.timestamp();
        if (!goesOn) {
            // A fresh press starts anew, even where the last release went to another application.
            if (event.type() == QEvent::KeyPress)
                m_down[key] = Keystroke{box != nullptr, box, 0};
            return false;
        }
    }
    if (found == m_down.end())
        return false;
    Keystroke& keystroke = found->second;
    // A box gone since is nowhere: a new box may even open at its address.
    const bool here = keystroke.inBox ? keystroke.box && keystroke.box == box : box == nullptr;
    if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) {
        if (here) {
            m_down.erase(found);
            return false;
        }
        keystroke.droppedReleaseAt = event.timestamp();
    } else if (event.type() == QEvent::KeyPress) {
        keystroke.droppedReleaseAt = 0;
    }
    return !here;
}

} // namespace peldo
