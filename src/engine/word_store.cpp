// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the dictionary files into the word tables.
#include "engine/engine.h"

#include "words/app_folder.h"

namespace peldo {

void Engine::loadDictionary(const QString& name, int length)
{
    const DictionaryLoad load =
        loadDictionaryFile(findGameFiles().dataFolder + name, m_state.wordTables[length], m_state.dictionaryWords);
    if (load == DictionaryLoad::Missing) {
        alert(false, QStringLiteral("Fichier introuvable"));
        return;
    }
    m_controls.setText(ctl::wordCountLabel, QStringLiteral("Mots du dictionnaire : ") + QString::number(m_state.dictionaryWords));
}

} // namespace peldo
