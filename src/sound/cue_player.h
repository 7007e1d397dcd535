// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/cues.h"
#include "sound/sound_device.h"

#include <array>
#include <vector>

namespace peldo {


// The cue list: a pool of voices per cue that only grows, a stopped voice reused first.
class CuePlayer {
public:
    explicit CuePlayer(SoundDevice& device) : m_device(device) {}

    // Plays a cue at full volume or silenced (-100 dB); with `wait`, returns when it has ended.
    void play(int cue, bool audible, bool wait);

    int voiceCount(int cue) const { return int(m_pools.at(std::size_t(cue)).size()); }

private:
    SoundDevice& m_device;
    std::array<std::vector<int>, kCueCount> m_pools;
};

} // namespace peldo
