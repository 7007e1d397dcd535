// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons that show and hide the pop-up panels. None touches another panel, the focus or the game.
#include "engine/engine.h"

namespace peldo {
namespace {

void toggle(Controls& controls, PanelCtl panel)
{
    controls.setVisible(panel, !controls.isVisible(panel));
}

} // namespace

void Engine::gameOptionsClicked()
{
    grise();
    toggle(m_controls, ctl::Panel1);
}

void Engine::optionsOkClicked() { m_controls.setVisible(ctl::Panel1, false); }
void Engine::showScoresClicked()
{
    if (m_listKeeper && !m_controls.isVisible(ctl::Panel3))
        m_listKeeper->refresh(ctl::ListBox3);
    toggle(m_controls, ctl::Panel3);
}
void Engine::scoresOkClicked() { m_controls.setVisible(ctl::Panel3, false); }
void Engine::helpClicked() { toggle(m_controls, ctl::Panel4); }

void Engine::helpOkClicked()
{
    if (m_controls.isVisible(ctl::Panel4))
        m_controls.setVisible(ctl::Panel4, false);
}

void Engine::dictionaryOkClicked() { m_controls.setVisible(ctl::Panel2, false); }

} // namespace peldo
