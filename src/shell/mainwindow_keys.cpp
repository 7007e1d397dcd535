// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond typing a word: shortcuts, Escape on the panels, Tab around the window, and keys that
// must not press a button while a word is being typed.
#include "shell/dialog_focus.h"
#include "shell/key_preview.h"
#include "shell/mainwindow.h"
#include "shell/tab_round.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace peldo {
namespace {


struct PanelOk {
    const char* panel;
    const char* ok;
};

// The panels from the top of the stack down, each with the button that closes it.
constexpr PanelOk kPanelOks[] = {
    {"statsPanel", "statsOk"}, {"qvlPanel1", "GradBtn3"}, {"Panel2", "GradBtn5"}, {"Panel3", "GradBtn8"},
    {"Panel4", "GradBtn12"},   {"Panel1", "GradBtn4"},
};

// The pop-up panels, which cover the grid: what is typed while one is open is not for the grid. The message
// panel leaves the entry row in sight, and a game started over it is played as usual.
constexpr const char* kCoveringPanels[] = {"Panel1", "Panel2", "Panel3", "Panel4", "statsPanel"};

bool pressesButtons(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

const std::vector<TForm1::ShortcutInfo>& TForm1::shortcuts()
{
    static const std::vector<ShortcutInfo> rows = {
        {Qt::Key_F1, Qt::NoModifier, &TForm1::toggleHelp},
        {Qt::Key_F2, Qt::NoModifier, &TForm1::startGame},
        {Qt::Key_N, Qt::ControlModifier, &TForm1::startGame},
        {Qt::Key_F3, Qt::NoModifier, &TForm1::startDaily},
        {Qt::Key_F4, Qt::NoModifier, &TForm1::toggleStatistics},
        {Qt::Key_C, Qt::ControlModifier, &TForm1::copyResult},
        {Qt::Key_Q, Qt::ControlModifier, &TForm1::askToQuit},
        {Qt::Key_F5, Qt::NoModifier, &TForm1::readBoardAloud},
        {Qt::Key_F6, Qt::NoModifier, &TForm1::sayTimeLeft},
        {Qt::Key_F11, Qt::NoModifier, &TForm1::toggleFullScreen},
        {Qt::Key_Escape, Qt::NoModifier, &TForm1::closeTopPanel},
    };
    return rows;
}

bool TForm1::keyPressed(QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    for (const ShortcutInfo& shortcut : shortcuts())
        if (shortcut.key == key && shortcut.modifiers == modifiers) {
            // A held key acts once.
            if (event.isAutoRepeat())
                return true;
            if ((this->*shortcut.action)())
                return true;
        }
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        // An open panel keeps the keyboard.
        QWidget* scope = m_dialogs->top() ? m_dialogs->top() : this;
        if (QWidget* next = nextTabStop(*scope, QWidget::focusWidget(), forward)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            m_playerFocus = next;
        }
        return true;
    }
    if (modifiers == Qt::NoModifier && moveInRadioGroup(key))
        return true;
    if (pressesButtons(key) && modifiers == Qt::NoModifier && pressFocusedButton())
        return true;
    if (!coveringPanelOpen())
        for (const int code : virtualKeys(key, event.text()))
            m_engine.FormKeyDown(code);
    return false;
}

bool TForm1::coveringPanelOpen() const
{
    for (const char* panel : kCoveringPanels)
        if (control(QString::fromLatin1(panel))->isVisible())
            return true;
    return false;
}

// The arrow keys choose in a radio group, in its order, round at both ends, as a click would.
bool TForm1::moveInRadioGroup(int key)
{
    const bool next = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!next && key != Qt::Key_Up && key != Qt::Key_Left)
        return false;
    auto* radio = qobject_cast<QRadioButton*>(QWidget::focusWidget());
    if (!radio || !radio->autoExclusive() || !radio->parentWidget()) {
        // On another button of an open panel, the arrows go round the panel as Tab does, never out of it.
        QWidget* panel = m_dialogs->top();
        if (!panel || !qobject_cast<QAbstractButton*>(QWidget::focusWidget()))
            return false;
        if (QWidget* stop = nextTabStop(*panel, QWidget::focusWidget(), next))
            stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    QList<QRadioButton*> group;
    for (QRadioButton* sibling : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling == radio || (sibling->autoExclusive() && sibling->isEnabled() && sibling->isVisibleTo(this)))
            group.append(sibling);
    const qsizetype n = group.size();
    QRadioButton* chosen = group.at((group.indexOf(radio) + (next ? 1 : n - 1)) % n);
    if (chosen != radio) {
        chosen->setFocus(Qt::OtherFocusReason);
        chosen->click();
        m_playerFocus = chosen;
    }
    return true;
}

// Space and Return press the focused button, except during a game when the player has not moved the focus
// there: a Return typed out of habit after a word must not press a button the game put the focus on.
// "Stopper" asks first. Gives whether the key is used up.
bool TForm1::pressFocusedButton()
{
    QWidget* focused = QWidget::focusWidget();
    if (!m_engine.gameRunning() || m_dialogs->top())
        return false;
    if (!focused || focused != m_playerFocus)
        return true;
    if (focused != control(QStringLiteral("button1")))
        return false;
    // The game may end while the question is open: "Oui" then stops nothing, and starts nothing either.
    if (m_platform->confirm(QStringLiteral("Voulez-vous arrêter la partie en cours ?")) && m_engine.gameRunning())
        clickButton("button1");
    return true;
}

bool TForm1::clickButton(const char* name)
{
    auto* button = qobject_cast<QAbstractButton*>(control(QString::fromLatin1(name)));
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool TForm1::toggleHelp() { return clickButton("GradBtn13"); }

bool TForm1::startGame()
{
    // Only "Commencer": a running game is stopped with the button itself.
    return !m_engine.gameRunning() && clickButton("button1");
}

// "Mot du jour" when no game runs; its button is greyed during a game.
bool TForm1::startDaily() { return clickButton("dailyButton"); }

bool TForm1::toggleStatistics() { return m_onStatistics && m_onStatistics(); }

bool TForm1::copyResult() { return m_onCopyResult && m_onCopyResult(); }

bool TForm1::askToQuit() { return clickButton("GradBtn2"); }

bool TForm1::toggleFullScreen()
{
    // The window is shown anew; the focus stays where it was.
    const QPointer<QWidget> focused = QWidget::focusWidget();
    if (m_onToggleFullScreen)
        m_onToggleFullScreen();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TForm1::closeTopPanel()
{
    // The panel that keeps the keyboard first.
    if (QWidget* top = m_dialogs->top())
        for (const PanelOk& row : kPanelOks)
            if (top == control(QString::fromLatin1(row.panel)))
                return clickButton(row.ok);
    for (const PanelOk& row : kPanelOks)
        if (control(QString::fromLatin1(row.panel))->isVisible())
            return clickButton(row.ok);
    return false;
}

} // namespace peldo
