// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/cues.h"
#include "sound/sound_device.h"

#include <QTimer>

#include <array>
#include <vector>

namespace peldo {

// The cue list: a pool of voices per cue that only grows, a stopped voice reused first.
// Silence costs nothing: the device is paused while no voice sounds and resumed just before a voice starts.
class CuePlayer {
public:
    explicit CuePlayer(SoundDevice& device);

    // Plays a cue at full volume or silenced (-100 dB); with `wait`, returns when it has ended.
    void play(int cue, bool audible, bool wait);

    int voiceCount(int cue) const { return int(m_pools.at(std::size_t(cue)).size()); }

    // One look for silence, as the watch takes it every 100 ms while the device runs: the second look in a
    // row that finds no voice sounding pauses the device. The output has played the end of the last voice by
    // then, so pausing cuts nothing.
    void lookForSilence();
    bool isDevicePaused() const { return m_paused; }

private:
    bool anyVoiceSounding() const;
    void setPaused(bool paused);

    SoundDevice& m_device;
    std::array<std::vector<int>, kCueCount> m_pools;
    QTimer m_silenceWatch;
    bool m_paused = false;
    int m_quietLooks = 0;
};

} // namespace peldo
