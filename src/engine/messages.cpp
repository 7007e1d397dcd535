// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel.
#include "engine/engine.h"

namespace peldo {

void Engine::showMessage(bool record, const QString& text)
{
    if (record)
        addListEntry(PlayerList::Results, QStringLiteral("Le ") + m_platform.shortDate() + QLatin1Char(' ') + text);
    m_messageShowing = true;
    m_view->messageShown(text, record);
}

void Engine::setMessageShowing(bool showing)
{
    m_messageShowing = showing;
    if (showing)
        m_view->messageShown(QString(), false);
    else
        m_view->messageClosed();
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
    setMessageShowing(false);
    // The lost Super Partie's message was its last word.
    if (phase() == GamePhase::TimeUp) {
        closeLostTimedGame();
        return;
    }
    // A grid that ended while the message showed was held back; the running game gets it now.
    if (gameRunning() && m_state.length == 0)
        newGrid();
}

} // namespace peldo
