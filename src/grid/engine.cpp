// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/engine.h"

#include "words/app_folder.h"

namespace peldo {

Engine::Engine(Controls& controls, Platform& platform, CuePlayer& cues)
    : m_controls(controls), m_platform(platform), m_cues(cues)
{
}

void Engine::chargemots(const QString& name, int length)
{
    const DictionaryLoad load = loadDictionaryFile(executableFolder() + name, m_etat.mots[length], m_etat.compteur);
    if (load == DictionaryLoad::Missing) {
        alert(false, QStringLiteral("Fichier introuvable"));
        return;
    }
    m_controls.setText(Ctl::Label1, QStringLiteral("Mots du dictionnaire : ") + QString::number(m_etat.compteur));
}

void Engine::joueson(int cue, bool wait)
{
    // The switch is read at every call: a change applies from the next cue on.
    m_cues.play(cue, m_controls.isChecked(Ctl::CheckBox4), wait);
}

} // namespace peldo
