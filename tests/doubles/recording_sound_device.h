// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/sound_device.h"

#include <vector>

namespace peldo::testing {

// A mixer that records what starts. A started voice sounds until the game waits on it (any sleep ends it)
// or the test calls stopAll(). It records its pauses and whether a voice was started or sounding during one.
class RecordingSoundDevice : public SoundDevice {
public:
    struct Play {
        int cue;
        int voice;
        float gain;
        bool whilePaused = false;
    };

    bool isOpen() const override { return open; }
    int createVoice(int cue) override;
    bool isSounding(int voice) const override;
    void start(int voice, float gain) override;
    void sleepMilliseconds(int ms) override;
    void setPaused(bool paused) override;

    // The cue numbers played so far, in order; and those the game waited for.
    std::vector<int> cues() const;
    std::vector<int> waitedCues() const;
    void stopAll();

    bool open = true;
    std::vector<Play> plays;
    std::vector<int> voiceCue;       // cue of each voice
    std::vector<bool> sounding;      // per voice
    std::vector<std::size_t> waited; // indexes into plays
    int sleptMilliseconds = 0;
    bool paused = false;
    int pauses = 0;
    int resumes = 0;
    bool pausedWhileSounding = false;
};

} // namespace peldo::testing
