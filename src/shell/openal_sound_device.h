// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/cue_player.h"
#include "sound/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <memory>
#include <vector>

namespace peldo {

// The cues through OpenAL Soft on the system's default shared output: one buffer per recording (read from the
// ":/sounds/cueN.wav" resources), one source per voice. Without a device, or when it cannot be opened, it stays
// closed: nothing plays and nothing waits.
class OpenAlSoundDevice : public SoundDevice {
public:
    OpenAlSoundDevice();
    ~OpenAlSoundDevice() override;
    OpenAlSoundDevice(const OpenAlSoundDevice&) = delete;
    OpenAlSoundDevice& operator=(const OpenAlSoundDevice&) = delete;

    bool isOpen() const override { return m_context != nullptr; }
    int createVoice(int cue) override;
    bool isSounding(int voice) const override;
    void start(int voice, float gain) override;
    void sleepMilliseconds(int ms) override;
    // Through OpenAL Soft's ALC_SOFT_pause_device; without that extension the device keeps mixing.
    void setPaused(bool paused) override;

    // Whether a cue's recording was loaded into a buffer; a cue without one is skipped.
    bool hasRecording(int cue) const { return cue >= 0 && cue < kCueCount && m_buffers[std::size_t(cue)] != 0; }
    // Silences every voice, those already sounding included, without stopping them.
    void setMuted(bool muted);
    bool isPaused() const { return m_paused; }
    // Samples of the voice's recording mixed so far: how soon a started voice reaches the output.
    int mixedSamples(int voice) const;

private:
    struct CloseDevice {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct DestroyContext {
        void operator()(ALCcontext* context) const;
    };

    void loadRecordings();

    std::unique_ptr<ALCdevice, CloseDevice> m_device;
    std::unique_ptr<ALCcontext, DestroyContext> m_context;
    std::array<ALuint, kCueCount> m_buffers{}; // 0: the recording could not be loaded
    std::vector<ALuint> m_sources;             // indexed by voice
    bool m_detectsDisconnection = false;
    LPALCDEVICEPAUSESOFT m_pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT m_resumeDevice = nullptr;
    bool m_paused = false;
};

} // namespace peldo
