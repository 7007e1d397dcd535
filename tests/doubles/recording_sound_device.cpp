// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recording_sound_device.h"

#include <algorithm>

namespace peldo::testing {

// Voices are numbered in creation order and start silent; the returned id indexes both voiceCue
// and sounding.
int RecordingSoundDevice::createVoice(int cue)
{
    voiceCue.push_back(cue);
    sounding.push_back(false);
    return int(voiceCue.size()) - 1;
}

bool RecordingSoundDevice::isSounding(int voice) const
{
    // An id that is negative or past the last voice reports not sounding instead of failing.
    return voice >= 0 && voice < int(sounding.size()) && sounding[std::size_t(voice)];
}

void RecordingSoundDevice::start(int voice, float gain)
{
    // Records the cue, voice, gain and whether the device was paused at that moment; at() throws
    // for an unknown voice.
    plays.push_back({voiceCue.at(std::size_t(voice)), voice, gain, paused});
    sounding.at(std::size_t(voice)) = true;
}

void RecordingSoundDevice::sleepMilliseconds(int ms)
{
    sleptMilliseconds += ms;
    // Only a waiting cue sleeps, right after it started: that is the last play.
    const std::size_t last = plays.size() - 1;
    // A play is recorded as waited only once, even if it sleeps again. Sleeping then silences
    // every voice, since the wait lets the cue finish.
    if (!plays.empty() && (waited.empty() || waited.back() != last))
        waited.push_back(last);
    stopAll();
}

void RecordingSoundDevice::setPaused(bool pause)
{
    // Remembers whether any pause ever caught a voice still sounding.
    if (pause && std::find(sounding.begin(), sounding.end(), true) != sounding.end())
        pausedWhileSounding = true;
    paused = pause;
    // Counts pauses and resumes separately, including repeated calls with the same value.
    ++(pause ? pauses : resumes);
}

void RecordingSoundDevice::stopAll()
{
    // Silences every voice but keeps it, so earlier ids stay valid.
    std::fill(sounding.begin(), sounding.end(), false);
}

// One cue per start() call, in play order, repeats included.
std::vector<int> RecordingSoundDevice::cues() const
{
    std::vector<int> result;
    for (const Play& p : plays)
        result.push_back(p.cue);
    return result;
}

// The cues of the waited plays, in the order the waits happened.
std::vector<int> RecordingSoundDevice::waitedCues() const
{
    std::vector<int> result;
    for (std::size_t i : waited)
        result.push_back(plays.at(i).cue);
    return result;
}

} // namespace peldo::testing
