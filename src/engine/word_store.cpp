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
        showMessage(false, QStringLiteral("Fichier introuvable"));
        return;
    }
    m_view->dictionaryLoaded(m_state.dictionaryWords);
}

} // namespace peldo
