// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cue_player.h"

namespace peldo {
namespace {

constexpr float kSilentGain = 1e-5f; // -100 dB: inaudible, yet the voice plays its full length
constexpr int kPollMilliseconds = 10;

} // namespace

void CuePlayer::play(int cue, bool audible, bool wait)
{
    if (cue < 0 || cue >= kCueCount || !m_device.isOpen())
        return;
    std::vector<int>& pool = m_pools[std::size_t(cue)];
    int voice = -1;
    for (int v : pool)
        if (!m_device.isSounding(v)) {
            voice = v;
            break;
        }
    if (voice < 0) {
        voice = m_device.createVoice(cue);
        if (voice < 0)
            return;
        pool.push_back(voice);
    }
    m_device.start(voice, audible ? 1.0f : kSilentGain);
    while (wait && m_device.isSounding(voice))
        m_device.sleepMilliseconds(kPollMilliseconds);
}

} // namespace peldo
