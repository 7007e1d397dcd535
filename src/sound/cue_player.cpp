// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cue_player.h"

namespace peldo {
namespace {

constexpr float kSilentGain = 1e-5f; // -100 dB: inaudible, yet the voice plays its full length
constexpr int kPollMilliseconds = 10;
constexpr int kSilenceLookMilliseconds = 100;
constexpr int kQuietLooksBeforePause = 2;

} // namespace

CuePlayer::CuePlayer(SoundDevice& device) : m_device(device)
{
    m_silenceWatch.setInterval(kSilenceLookMilliseconds);
    m_silenceWatch.callOnTimeout([this] { lookForSilence(); });
    // Nothing sounds yet.
    setPaused(true);
}

void CuePlayer::play(int cue, bool audible, bool wait)
{
    // An unknown cue or a closed device plays nothing, and returns at once even with `wait`.
    if (cue < 0 || cue >= kCueCount || !m_device.isOpen())
        return;
    std::vector<int>& pool = m_pools[std::size_t(cue)];
    int voice = -1;
    // The first silent voice of the pool is reused. A new voice is made only when every voice of
    // the cue is sounding, so a pool grows to the most overlapping plays of that cue.
    for (int v : pool)
        if (!m_device.isSounding(v)) {
            voice = v;
            break;
        }
    if (voice < 0) {
        voice = m_device.createVoice(cue);
        // When no voice can be made, the cue is dropped and the pool stays as it was.
        if (voice < 0)
            return;
        pool.push_back(voice);
    }
    // The device is resumed before the voice starts: a paused mixer's voices do not advance, so
    // the wait below would never end.
    setPaused(false);
    m_device.start(voice, audible ? 1.0f : kSilentGain);
    // Blocking poll: the event loop does not run, so the silence watch takes no look during the
    // wait.
    while (wait && m_device.isSounding(voice))
        m_device.sleepMilliseconds(kPollMilliseconds);
}

void CuePlayer::lookForSilence()
{
    if (m_paused)
        return;
    if (anyVoiceSounding()) {
        m_quietLooks = 0;
        return;
    }
    // With looks every 100 ms, a voice ending just after a look gets its first quiet look about
    // 100 ms later and its second (the pause) about 200 ms later.
    if (++m_quietLooks >= kQuietLooksBeforePause)
        setPaused(true);
}

bool CuePlayer::anyVoiceSounding() const
{
    for (const std::vector<int>& pool : m_pools)
        for (int voice : pool)
            if (m_device.isSounding(voice))
                return true;
    return false;
}

void CuePlayer::setPaused(bool paused)
{
    m_quietLooks = 0;
    // With a closed device nothing changes, so the watch never starts.
    if (paused == m_paused || !m_device.isOpen())
        return;
    m_paused = paused;
    m_device.setPaused(paused);
    if (paused)
        m_silenceWatch.stop();
    else
        m_silenceWatch.start();
}

} // namespace peldo
