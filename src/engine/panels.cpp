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

void Engine::Button3Click()
{
    grise();
    toggle(m_controls, Ctl::Panel1);
}

void Engine::GradBtn4Click() { m_controls.setVisible(Ctl::Panel1, false); }
void Engine::GradBtn9Click() { toggle(m_controls, Ctl::Panel3); }
void Engine::GradBtn8Click() { m_controls.setVisible(Ctl::Panel3, false); }
void Engine::GradBtn13Click() { toggle(m_controls, Ctl::Panel4); }

void Engine::GradBtn12Click()
{
    if (m_controls.isVisible(Ctl::Panel4))
        m_controls.setVisible(Ctl::Panel4, false);
}

void Engine::GradBtn5Click() { m_controls.setVisible(Ctl::Panel2, false); }

} // namespace peldo
