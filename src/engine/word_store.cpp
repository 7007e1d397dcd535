// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the dictionary files into the word tables.
#include "engine/engine.h"

#include "words/app_folder.h"

namespace peldo {

void Engine::chargemots(const QString& name, int length)
{
    const DictionaryLoad load =
        loadDictionaryFile(findGameFiles().dataFolder + name, m_etat.mots[length], m_etat.compteur);
    if (load == DictionaryLoad::Missing) {
        alert(false, QStringLiteral("Fichier introuvable"));
        return;
    }
    m_controls.setText(ctl::Label1, QStringLiteral("Mots du dictionnaire : ") + QString::number(m_etat.compteur));
}

} // namespace peldo
