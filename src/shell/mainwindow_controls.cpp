// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game's routines see it: its controls, found by their layout names, and its board.
#include "shell/mainwindow.h"

#include "shell/accessibility.h"
#include "shell/dialog_focus.h"
#include "widgets/letterbox.h"
#include "widgets/picture_box.h"

namespace peldo {

void TForm1::mapControls()
{
    m_controls.map(*this);
    m_controls.setHooks({[this] { refreshBoard(); }, [this] { boardChanged(); },
                         // An open panel keeps the keyboard: the control gets the focus when the panels close.
                         [this](QWidget* widget) { m_dialogs->focusAfterPanels(widget); }});
}

void TForm1::refreshBoard()
{
    // From the first clear on, the board shows the game's picture instead of the start picture.
    m_ecran->showLive(m_engine.board().image(), &m_engine.board().sharpImage());
}

void TForm1::showBoardAtScale(double scale, double devicePixelRatio)
{
    Board& board = m_engine.board();
    const int factor = boardFactor(scale, devicePixelRatio);
    if (factor == board.sharpFactor())
        return;
    board.setSharpFactor(factor);
    m_ecran->update();
}

void TForm1::boardChanged()
{
    const QString reading = m_engine.boardReading();
    if (reading == m_announcedReading)
        return;
    m_announcedReading = reading;
    announceDescriptionChange(m_ecran);
}

} // namespace peldo
