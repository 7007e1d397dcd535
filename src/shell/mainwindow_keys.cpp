// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond typing a word: shortcuts, Escape on the panels, Tab around the window, and keys that
// must not press a button while a word is being typed.
#include "shell/dialog_focus.h"
#include "shell/key_preview.h"
#include "shell/mainwindow.h"
#include "shell/panel_table.h"
#include "shell/tab_round.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace peldo {
namespace {

bool pressesButtons(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

const std::vector<MainWindow::ShortcutInfo>& MainWindow::shortcuts()
{
    static const std::vector<ShortcutInfo> rows = {
        {Qt::Key_F1, Qt::NoModifier, &MainWindow::toggleHelp},
        {Qt::Key_F2, Qt::NoModifier, &MainWindow::startGame},
        {Qt::Key_N, Qt::ControlModifier, &MainWindow::startGame},
        {Qt::Key_F3, Qt::NoModifier, &MainWindow::startDaily},
        {Qt::Key_F4, Qt::NoModifier, &MainWindow::toggleStatistics},
        {Qt::Key_C, Qt::ControlModifier, &MainWindow::copyResult},
        {Qt::Key_Q, Qt::ControlModifier, &MainWindow::askToQuit},
        {Qt::Key_F5, Qt::NoModifier, &MainWindow::readBoardAloud},
        {Qt::Key_F6, Qt::NoModifier, &MainWindow::sayTimeLeft},
        {Qt::Key_F11, Qt::NoModifier, &MainWindow::toggleFullScreen},
        {Qt::Key_Escape, Qt::NoModifier, &MainWindow::closeTopPanel},
    };
    return rows;
}

bool MainWindow::handleKey(QKeyEvent& event)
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
            m_engine.keyPressed(code);
    return false;
}

bool MainWindow::coveringPanelOpen() const
{
    for (const PanelRow& row : kPanels)
        if (row.coversGrid && m_controls.widget(row.panel)->isVisible())
            return true;
    return false;
}

// The arrow keys choose in a radio group, in its order, round at both ends, as a click would.
bool MainWindow::moveInRadioGroup(int key)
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
bool MainWindow::pressFocusedButton()
{
    QWidget* focused = QWidget::focusWidget();
    if (!m_engine.gameRunning() || m_dialogs->top())
        return false;
    if (!focused || focused != m_playerFocus)
        return true;
    if (focused != m_controls.widget(ctl::startButton))
        return false;
    // The game may end while the question is open: "Oui" then stops nothing, and starts nothing either.
    if (m_enginePlatform.confirm(QStringLiteral("Voulez-vous arrêter la partie en cours ?")) && m_engine.gameRunning())
        clickButton(ctl::startButton);
    return true;
}

bool MainWindow::clickButton(ButtonCtl c)
{
    QAbstractButton& button = m_controls.button(c);
    if (!button.isEnabled())
        return false;
    button.click();
    return true;
}

bool MainWindow::toggleHelp() { return clickButton(ctl::helpButton); }

bool MainWindow::startGame()
{
    // Only "Commencer": a running game is stopped with the button itself.
    return !m_engine.gameRunning() && clickButton(ctl::startButton);
}

// "Mot du jour" when no game runs; its button is greyed during a game.
bool MainWindow::startDaily() { return clickButton(ctl::dailyButton); }

bool MainWindow::toggleStatistics() { return m_onStatistics && m_onStatistics(); }

bool MainWindow::copyResult() { return m_onCopyResult && m_onCopyResult(); }

bool MainWindow::askToQuit() { return clickButton(ctl::quitButton); }

bool MainWindow::toggleFullScreen()
{
    // The window is shown anew; the focus stays where it was.
    const QPointer<QWidget> focused = QWidget::focusWidget();
    if (m_onToggleFullScreen)
        m_onToggleFullScreen();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MainWindow::closeTopPanel()
{
    // The panel that keeps the keyboard first.
    if (QWidget* top = m_dialogs->top())
        for (const PanelRow& row : kPanels)
            if (top == m_controls.widget(row.panel))
                return clickButton(row.okButton);
    for (const PanelRow& row : kPanels)
        if (m_controls.widget(row.panel)->isVisible())
            return clickButton(row.okButton);
    return false;
}

} // namespace peldo
