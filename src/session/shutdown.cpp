// SPDX-License-Identifier: GPL-3.0-or-later
// "Quitter" and the close of the window: the player's lists and the settings reach the disk here.
#include "engine/engine.h"
#include "session/player_files.h"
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

void Session::FormClose()
{
    if (m_stage == Stage::Closed)
        return;
    Controls& controls = m_engine.controls();
    // The clocks would go on inside the message box below and could record a result after the save.
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        controls.setEnabled(timer, false);

    QStringList problems;
    if (isNormalRun()) {
        savePlayerLists(problems);
        QString problem;
        if (!m_statistics.saved() && !m_statistics.saveNow(&problem) && !problem.isEmpty())
            problems.append(problem);
    }
    // Before start-up read them, the fields hold the layout's defaults, not the player's settings.
    if (m_settingsRead && !inisauve(controls, m_settings))
        problems.append(QStringLiteral("Impossible d'enregistrer les réglages (noms des joueurs, effets sonores, options) "
                                       "dans \"%1\".")
                            .arg(m_settings.location()));
    m_stage = Stage::Closed;
    m_engine.etat().imagefond.clear();
    if (!problems.isEmpty())
        m_engine.platform().message(problems.join(QLatin1Char('\n')));
}

// A run whose needed files were all there. The lists were read correctly even when the background turns out
// not to decode, so they are saved then too; the picture itself is never decoded here.
bool Session::isNormalRun()
{
    return m_stage == Stage::Running;
}

void Session::savePlayerLists(QStringList& problems)
{
    for (const PlayerList& list : m_lists) {
        QString problem;
        if (!saveListNow(list, &problem))
            problems.append(problem);
    }
}

// Saving as the game goes: a list is written as soon as it changes. A failure is not shown in the middle of
// a game; the next change and the close write the list again, and the close tells what still fails.
void Session::listChanged(Ctl control)
{
    if (m_stage != Stage::Running)
        return;
    for (const PlayerList& list : m_lists)
        if (list.control == control)
            saveListNow(list, nullptr);
}

// A file that could not be read at start-up is never overwritten: it may hold what the list does not.
bool Session::saveListNow(const PlayerList& list, QString* problem)
{
    const QString path = m_playerFolder + QLatin1String(list.fileName);
    QString error;
    if (list.status == ListFileStatus::Unreadable) {
        if (problem)
            *problem = QStringLiteral("Le fichier \"%1\" n'a pas pu être lu au démarrage : il est laissé tel "
                                      "quel et les changements de cette partie n'y sont pas enregistrés.")
                           .arg(list.readFrom);
        return false;
    }
    if (saveList(m_engine.controls(), list.control, path, &error))
        return true;
    if (problem)
        *problem = QStringLiteral("Impossible d'enregistrer le fichier \"%1\" (%2).").arg(path, error);
    return false;
}

} // namespace peldo
