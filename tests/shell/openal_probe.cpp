// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one scenario through the real OpenAL device and exits. OpenAL Soft reads its configuration
// (ALSOFT_DRIVERS, ALSOFT_CONF) once per process, so each scenario needs a process of its own; the
// tests in openal_test.cpp start this program and judge what it prints and what the mixer wrote.
// Output: "key value" lines on stdout.
#include "shell/openal_sound_device.h"
#include "shell/sound_focus.h"
#include "sound/cue_player.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using peldo::CuePlayer;
using peldo::OpenAlSoundDevice;

constexpr bool kAudible = true;
constexpr bool kSilent = false;
constexpr bool kWait = true;
constexpr bool kNoWait = false;
// Long enough for the mixer to tell two sounds apart in its output.
constexpr int kGapMilliseconds = 300;

void print(const char* key, qint64 value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
}

qint64 timedPlay(CuePlayer& cues, int cue, bool audible)
{
    QElapsedTimer timer;
    timer.start();
    cues.play(cue, audible, kWait);
    return timer.elapsed();
}

// Runs the event loop, where the cue player watches for silence, as the game's idle window does.
void idle(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(deadline.remainingTime()));
}

// Plays a cue and returns the microseconds until the mixer has taken its first samples; returns after its end.
qint64 timedFirstMix(OpenAlSoundDevice& device, CuePlayer& cues, int cue, int voice)
{
    QElapsedTimer timer;
    timer.start();
    cues.play(cue, kAudible, kNoWait);
    while (device.mixedSamples(voice) == 0 && device.isSounding(voice))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    const qint64 latency = timer.nsecsElapsed() / 1000;
    while (device.isSounding(voice))
        device.sleepMilliseconds(5);
    return latency;
}

void setApplicationFront(bool front)
{
    Q_EMIT qGuiApp->applicationStateChanged(front ? Qt::ApplicationActive : Qt::ApplicationInactive);
}

bool run(const char* scenario, OpenAlSoundDevice& device, CuePlayer& cues)
{
    if (std::strcmp(scenario, "wait") == 0) {
        // Cue 4 holds the reveal of a refused word, audible or not.
        print("audible_ms", timedPlay(cues, 4, kAudible));
        print("silent_ms", timedPlay(cues, 4, kSilent));
    } else if (std::strcmp(scenario, "closed") == 0) {
        print("elapsed_ms", timedPlay(cues, 6, kAudible));
    } else if (std::strcmp(scenario, "silent-then-audible") == 0) {
        cues.play(0, kSilent, kWait);
        device.sleepMilliseconds(kGapMilliseconds);
        cues.play(0, kAudible, kWait);
    } else if (std::strcmp(scenario, "overlap") == 0) {
        // A red cell, a yellow one 100 ms later; then each alone for comparison.
        cues.play(1, kAudible, kNoWait);
        device.sleepMilliseconds(100);
        cues.play(9, kAudible, kWait);
        device.sleepMilliseconds(kGapMilliseconds);
        cues.play(1, kAudible, kWait);
        device.sleepMilliseconds(kGapMilliseconds);
        cues.play(9, kAudible, kWait);
    } else if (std::strcmp(scenario, "switch") == 0) {
        // The switch is unticked while cue 4 sounds; then cue 4 alone for comparison.
        cues.play(4, kAudible, kNoWait);
        device.sleepMilliseconds(100);
        cues.play(4, kSilent, kWait);
        device.sleepMilliseconds(kGapMilliseconds);
        cues.play(4, kAudible, kWait);
    } else if (std::strcmp(scenario, "after-silence") == 0) {
        // A silent cue runs the device, a long silence pauses it; then cue 0 after the silence, and once more
        // on the running device for comparison. Cue 0's one voice is the first made.
        cues.play(0, kSilent, kWait);
        idle(1000);
        print("paused", device.isPaused() ? 1 : 0);
        print("resumed_first_mix_us", timedFirstMix(device, cues, 0, 0));
        // At any point of the mixer's period, as a cue on the running device comes.
        device.sleepMilliseconds(kGapMilliseconds + QRandomGenerator::global()->bounded(25));
        print("running_first_mix_us", timedFirstMix(device, cues, 0, 0));
    } else if (std::strcmp(scenario, "focus") == 0) {
        setApplicationFront(false);
        cues.play(0, kAudible, kWait);
        device.sleepMilliseconds(kGapMilliseconds);
        setApplicationFront(true);
        cues.play(0, kAudible, kWait);
    } else {
        std::fprintf(stderr, "openal_probe: unknown scenario '%s'\n", scenario);
        return false;
    }
    for (int cue = 0; cue < peldo::kCueCount; ++cue)
        print(qPrintable(QStringLiteral("voices%1").arg(cue)), cues.voiceCount(cue));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: openal_probe <scenario>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    int status = 1;
    {
        OpenAlSoundDevice device;
        peldo::muteWhileInBackground(device, &app);
        CuePlayer cues(device);
        print("open", device.isOpen() ? 1 : 0);
        int recordings = 0;
        for (int cue = 0; cue < peldo::kCueCount; ++cue)
            recordings += device.hasRecording(cue) ? 1 : 0;
        print("recordings", recordings);
        if (run(argv[1], device, cues))
            status = 0;
        // Lets the mixer write out the end of the last sound before the device closes.
        device.sleepMilliseconds(150);
    }
    std::fflush(stdout);
    return status;
}
