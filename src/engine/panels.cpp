// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons that show and hide the pop-up panels. None touches another panel, the focus or the game.
#include "engine/engine.h"

namespace peldo {
namespace {

void toggle(Controls& controls, Ctl panel)
{
    controls.setVisible(panel, !controls.isVisible(panel));
}

} // namespace

void Engine::gameOptionsClicked()
{
    grise();
    toggle(m_controls, Ctl::Panel1);
}

void Engine::optionsOkClicked() { m_controls.setVisible(Ctl::Panel1, false); }
void Engine::showScoresClicked()
{
    if (m_listKeeper && !m_controls.isVisible(Ctl::Panel3))
        m_listKeeper->refresh(Ctl::ListBox3);
    toggle(m_controls, Ctl::Panel3);
}
void Engine::scoresOkClicked() { m_controls.setVisible(Ctl::Panel3, false); }
void Engine::helpClicked() { toggle(m_controls, Ctl::Panel4); }

void Engine::helpOkClicked()
{
    if (m_controls.isVisible(Ctl::Panel4))
        m_controls.setVisible(Ctl::Panel4, false);
}

void Engine::dictionaryOkClicked() { m_controls.setVisible(Ctl::Panel2, false); }

} // namespace peldo
