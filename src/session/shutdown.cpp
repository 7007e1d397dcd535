// SPDX-License-Identifier: GPL-3.0-or-later
// "Quitter" and the close of the window: the player's lists and the settings reach the disk here.
#include "engine/engine.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/settings_store.h"

namespace peldo {

void Session::quitClicked()
{
    if (!m_engine.platform().confirm(QString::fromUtf8(kQuitQuestion)))
        return;
    // The close writes the lists and the settings, as every close of a normal run does.
    m_engine.platform().closeWindow();
}

void Session::closeDown()
{
    if (m_stage == Stage::Closed)
        return;
    // The clocks would go on inside the message box below and could record a result after the save.
    m_engine.stopClocks();

    QStringList problems;
    if (isNormalRun()) {
        savePlayerLists(problems);
        QString problem;
        if (!m_statistics.saved() && !m_statistics.saveNow(&problem) && !problem.isEmpty())
            problems.append(problem);
    }
    // What was waiting to be told is in the close's own message, or no longer matters.
    m_messages.clear();
    // Before start-up read them, the options are the panels' defaults, not the player's settings.
    if (m_settingsRead && !writeSettings(m_engine.playerOptions(), m_settings))
        problems.append(QStringLiteral("Impossible d'enregistrer les réglages (noms des joueurs, effets sonores, options) "
                                       "dans \"%1\".")
                            .arg(m_settings.location()));
    m_stage = Stage::Closed;
    m_engine.state().background.clear();
    if (!problems.isEmpty())
        m_engine.platform().message(problems.join(QLatin1Char('\n')));
}

// A run whose needed files were all there and could be read: only then were the lists read.
bool Session::isNormalRun()
{
    return m_stage == Stage::Running;
}

} // namespace peldo
