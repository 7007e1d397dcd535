// SPDX-License-Identifier: GPL-3.0-or-later
// A game in the background: the two one-second clocks hold their place and the board is covered, so a timed
// game cannot be studied with the clock stopped. The clocks are held by the controls (form_controls.cpp), which
// also pause the reveal tick.
#include "shell/mainwindow.h"

#include "grid/board.h"
#include "grid/colours.h"
#include "shell/game_fonts.h"

#include <QLabel>

namespace peldo {

void MainWindow::createPauseCover()
{
    auto* cover = new QLabel(QStringLiteral("Pause"), this);
    cover->setObjectName(QStringLiteral("PauseCover"));
    cover->setAlignment(Qt::AlignCenter);
    cover->setFont(gameFont(FontRole::ArialBlack13));
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, toQColor(kNavy));
    palette.setColor(QPalette::WindowText, toQColor(kYellow));
    cover->setPalette(palette);
    cover->setGeometry(m_controls.widget(ctl::boardPicture)->geometry());
    // Over the board only: the bars, scores and buttons stay in sight.
    cover->stackUnder(m_controls.widget(ctl::wordCountLabel));
    cover->hide();
    m_pauseCover = cover;
}

void MainWindow::updateBackgroundPause(Qt::ApplicationState state)
{
    const bool pause = state != Qt::ApplicationActive && m_engine.gameRunning();
    if (pause == m_controls.clocksHeld(FormControls::ClockHold::Background))
        return;
    m_controls.holdClocks(FormControls::ClockHold::Background, pause);
    m_pauseCover->setVisible(pause);
}

} // namespace peldo
