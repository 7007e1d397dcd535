// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game's routines see it: its controls, found by their layout names, and its board.
#include "shell/mainwindow.h"

#include "shell/accessibility.h"
#include "shell/dialog_focus.h"
#include "widgets/letterbox.h"
#include "widgets/picture_box.h"

namespace peldo {

void MainWindow::mapControls()
{
    m_controls.map(*this);
    m_controls.setHooks({[this] { refreshBoard(); }, [this] { boardChanged(); },
                         // An open panel keeps the keyboard: the control gets the focus when the panels close.
                         [this](QWidget* widget) { m_dialogs->focusAfterPanels(widget); }});
}

void MainWindow::refreshBoard()
{
    // From the first clear on, the board shows the game's picture instead of the start picture.
    m_boardPicture->showLive(m_engine.board().image(), &m_engine.board().sharpImage());
}

void MainWindow::showBoardAtScale(double scale, double devicePixelRatio)
{
    Board& board = m_engine.board();
    const int factor = boardFactor(scale, devicePixelRatio);
    if (factor == board.sharpFactor())
        return;
    board.setSharpFactor(factor);
    m_boardPicture->update();
}

void MainWindow::boardChanged()
{
    const QString reading = m_engine.boardReading();
    if (reading == m_announcedReading)
        return;
    m_announcedReading = reading;
    announceDescriptionChange(m_boardPicture);
}

} // namespace peldo
