// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel and the results list.
#include "engine/engine.h"

namespace peldo {

void Engine::alert(bool record, const QString& text)
{
    m_controls.setText(ctl::messageText, text);
    m_controls.setVisible(ctl::messageTitle, record);
    if (record)
        m_controls.addItem(ctl::resultsList, QStringLiteral("Le ") + m_platform.shortDate() + QLatin1Char(' ') + text);
    m_controls.setVisible(ctl::messagePanel, true);
    if (record)
        listChanged(ctl::resultsList);
}

void Engine::tellGameEnded(const QString& text, bool won)
{
    GameEvent ended{GameEventKind::GameEnded};
    ended.text = text;
    ended.won = won;
    tell(ended);
}

void Engine::messageOkClicked()
{
    m_controls.setVisible(ctl::messagePanel, false);
    // The lost Super Partie's message was its last word.
    if (phase() == GamePhase::TimeUp) {
        closeLostTimedGame();
        return;
    }
    // A grid that ended while the message showed was held back; the running game gets it now.
    if (gameRunning() && m_state.length == 0)
        newGrid();
}

void Engine::deleteResultClicked() { removeSelectedLine(ctl::resultsList); }

} // namespace peldo
