// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond typing a word: shortcuts, Escape on the panels, Tab around the window, and keys that
// must not press a button while a word is being typed.
#include "shell/key_preview.h"
#include "shell/mainwindow.h"
#include "shell/tab_round.h"

#include <QAbstractButton>
#include <QKeyEvent>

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
        if (QWidget* next = nextTabStop(*this, QWidget::focusWidget(), forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // During a game the focus rests on "Voir Scores": a Return typed out of habit after a word must not
    // open the results over the board.
    if (pressesButtons(key) && m_engine.gameRunning())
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
    if (m_onToggleFullScreen)
        m_onToggleFullScreen();
    return true;
}

bool TForm1::closeTopPanel()
{
    for (const PanelOk& row : kPanelOks)
        if (control(QString::fromLatin1(row.panel))->isVisible())
            return clickButton(row.ok);
    return false;
}

} // namespace peldo
