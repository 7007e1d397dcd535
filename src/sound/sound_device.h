// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peldo {

// A mixer that plays the ten cue recordings through voices: playable copies of one recording.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // False when there is no device or it could not be opened: nothing plays, nothing waits.
    virtual bool isOpen() const = 0;
    // A new voice for a cue's recording; -1 when none can be made.
    virtual int createVoice(int cue) = 0;
    virtual bool isSounding(int voice) const = 0;
    // Stops the voice, rewinds it and starts it once at the recording's rate, centred, at `gain` (linear).
    virtual void start(int voice, float gain) = 0;
    // Blocks the calling thread without running the event loop.
    virtual void sleepMilliseconds(int ms) = 0;
    // Stops or restarts the mixing itself: a paused mixer costs no CPU, and its voices neither sound nor
    // advance. A mixer that cannot pause keeps mixing.
    virtual void setPaused(bool paused) = 0;
};

} // namespace peldo
