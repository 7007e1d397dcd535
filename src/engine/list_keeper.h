// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"

namespace peldo {

// Keeps the player's lists on disk: told as soon as the added words (`ListBox2`) or the results (`ListBox3`)
// change, so that a crash or a power cut loses nothing that was added, deleted or won.
class ListKeeper {
public:
    virtual ~ListKeeper() = default;
    virtual void listChanged(Ctl list) = 0;
};

} // namespace peldo
