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
    updateOptionAvailability();
    toggle(m_controls, ctl::optionsPanel);
}

void Engine::optionsOkClicked() { m_controls.setVisible(ctl::optionsPanel, false); }
void Engine::showScoresClicked()
{
    if (m_listKeeper && !m_controls.isVisible(ctl::resultsPanel))
        m_listKeeper->refresh(ctl::resultsList);
    toggle(m_controls, ctl::resultsPanel);
}
void Engine::scoresOkClicked() { m_controls.setVisible(ctl::resultsPanel, false); }
void Engine::helpClicked() { toggle(m_controls, ctl::helpPanel); }

void Engine::helpOkClicked()
{
    if (m_controls.isVisible(ctl::helpPanel))
        m_controls.setVisible(ctl::helpPanel, false);
}

void Engine::dictionaryOkClicked() { m_controls.setVisible(ctl::dictionaryPanel, false); }

} // namespace peldo
