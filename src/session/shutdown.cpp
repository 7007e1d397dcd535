// SPDX-License-Identifier: GPL-3.0-or-later
// "Quitter" and the close of the window: the player's lists and the settings reach the disk here.
#include "engine/engine.h"
#include "session/player_files.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/settings_store.h"

namespace peldo {

void Session::GradBtn2Click()
{
    if (!m_engine.platform().confirm(QLatin1String(kQuitQuestion)))
        return;
    // The close writes the lists and the settings, as every close of a normal run does.
    m_engine.platform().closeWindow();
}

void Session::FormClose()
{
    if (m_stage == Stage::Closed)
        return;
    Controls& controls = m_engine.controls();
    // The clocks would go on inside the message box below and could record a result after the save.
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        controls.setEnabled(timer, false);

    QStringList problems;
    if (isNormalRun())
        savePlayerLists(problems);
    // Before start-up read them, the fields hold the layout's defaults, not the player's settings.
    if (m_settingsRead && !inisauve(controls, m_settings))
        problems.append(QStringLiteral("Impossible d'enregistrer les réglages (noms des joueurs, effets sonores) "
                                       "dans \"%1\".")
                            .arg(m_settings.location()));
    m_stage = Stage::Closed;
    m_engine.etat().imagefond.clear();
    if (!problems.isEmpty())
        m_engine.platform().message(problems.join(QLatin1Char('\n')));
}

// A run whose needed files were all there and whose background could be shown. When the background
// cannot be decoded the first grid ends the program with its message; that run never writes the lists.
bool Session::isNormalRun()
{
    return m_stage == Stage::Running && !m_engine.etat().imagefond.picture().isNull();
}

void Session::savePlayerLists(QStringList& problems)
{
    for (const PlayerList& list : m_lists) {
        const QString path = m_playerFolder + QLatin1String(list.fileName);
        if (list.status == ListFileStatus::Unreadable) {
            problems.append(QStringLiteral("Le fichier \"%1\" n'a pas pu être lu au démarrage : il est laissé tel "
                                           "quel et les changements de cette partie n'y sont pas enregistrés.")
                                .arg(list.readFrom));
            continue;
        }
        QString error;
        if (!saveList(m_engine.controls(), list.control, path, &error))
            problems.append(QStringLiteral("Impossible d'enregistrer le fichier \"%1\" (%2).").arg(path, error));
    }
}

} // namespace peldo
