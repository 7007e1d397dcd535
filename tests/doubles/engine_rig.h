// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "doubles/recording_view.h"
#include "engine/engine.h"

#include <QStringList>

#include <functional>

namespace peldo::testing {

// An engine wired to doubles, with small word tables and a plain grey background. Its view records what the
// window would show.
struct EngineRig {
    EngineRig();

    // Replaces the table of a length with these words (and sets its count).
    void setWords(int length, const QStringList& words);
    // Draws `word` as the next secret (it must be in its table).
    void drawNext(const QString& word);
    // Types a word's letters one key at a time.
    void type(const QString& letters);
    // Runs reveal ticks while the reveal clock runs, at most `limit` of them; returns how many ran.
    int runReveal(int limit = 40);
    // Changes the options as the player would in the options panel.
    void changeOptions(const std::function<void(GameOptions&)>& change);
    bool running(Clock clock) const { return engine.clockRunning(clock); }

    FakePlatform platform;
    RecordingSoundDevice sound;
    CuePlayer cues{sound};
    RecordingView view;
    Engine engine{platform, cues};
};

} // namespace peldo::testing
