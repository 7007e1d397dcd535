// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/engine.h"

namespace peldo {

void Engine::Button1Click() {}
void Engine::changejoueur() {}
void Engine::gagne() {}

} // namespace peldo
