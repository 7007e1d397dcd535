// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/engine.h"

namespace peldo {

void Engine::horlogeTimer() {}
void Engine::Timer2Timer() {}

} // namespace peldo
