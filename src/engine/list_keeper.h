// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/player_lists.h"

namespace peldo {

// Keeps the player's lists on disk: told as soon as the added words or the results change, so that a crash or a
// power cut loses nothing that was added, deleted or won; and asked, as a list's panel opens, to take in what
// other windows of the game saved meanwhile.
class ListKeeper {
public:
    virtual ~ListKeeper() = default;
    virtual void listChanged(PlayerList list) = 0;
    virtual void refresh(PlayerList list) { static_cast<void>(list); }
};

} // namespace peldo
