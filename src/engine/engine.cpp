// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

namespace peldo {

Engine::Engine(Controls& controls, Platform& platform, CuePlayer& cues)
    : m_controls(controls), m_platform(platform), m_cues(cues)
{
}

bool Engine::gameRunning() const
{
    return m_controls.text(Ctl::button1) != QLatin1String(kStartCaption);
}

void Engine::removeSelectedLine(Ctl list)
{
    const int selected = m_controls.selectedIndex(list);
    if (selected < 0)
        return;
    m_controls.removeItem(list, selected);
    listChanged(list);
}

void Engine::listChanged(Ctl list)
{
    if (m_listKeeper)
        m_listKeeper->listChanged(list);
}

void Engine::joueson(int cue, bool wait)
{
    // The switch is read at every call: a change applies from the next cue on.
    m_cues.play(cue, m_controls.isChecked(Ctl::CheckBox4), wait);
}

} // namespace peldo
