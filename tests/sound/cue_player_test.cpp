// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/engine_rig.h"
#include "doubles/recording_sound_device.h"
#include "sound/cue_player.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <vector>

namespace peldo {
namespace {

using testing::RecordingSoundDevice;

// The gain a cue starts with when it is audible.
constexpr float kFull = 1.0f;
constexpr float kSilence = 1e-5f; // -10000 hundredths of a decibel

// One step of a pool scenario: play a cue (audible or not), or let voices end.
struct Step {
    // Audible and Silent call play() without waiting; EndVoice marks one of the device's voices as
    // ended; EndAll ends every voice the device holds.
    enum class Kind { Audible, Silent, EndVoice, EndAll } kind;
    int number; // cue or voice
};
Step audible(int cue) { return {Step::Kind::Audible, cue}; }
Step silent(int cue) { return {Step::Kind::Silent, cue}; }
Step endVoice(int voice) { return {Step::Kind::EndVoice, voice}; }
Step endAll() { return {Step::Kind::EndAll, 0}; }

// What the device recorded for one start. The exact float comparison holds because the expected
// gains are the constants kFull and kSilence.
struct Started {
    int cue;
    int voice;
    float gain;
    bool operator==(const Started& o) const { return cue == o.cue && voice == o.voice && gain == o.gain; }
};

struct PoolCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Started> started; // every start, in order
    // The pair (0, 0) in the first case checks that a cue never played has no voices.
    std::vector<std::pair<int, int>> poolSizes; // (cue, voices)
};

// Lets GoogleTest print a Started value in failure messages.
void PrintTo(const Started& s, std::ostream* os)
{
    *os << "{cue " << s.cue << ", voice " << s.voice << ", gain " << s.gain << "}";
}

class CuePool : public ::testing::TestWithParam<PoolCase> {};

// Every play here passes false as its last argument, so no step should make the device sleep.
TEST_P(CuePool, ChoosesVoicesAndVolumes)
{
    RecordingSoundDevice device;
    CuePlayer player(device);
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Kind::Audible: player.play(step.number, true, false); break;
        case Step::Kind::Silent: player.play(step.number, false, false); break;
        // Voice numbers are device-wide, not per cue, and `.at` throws on a voice that was never
        // made.
        case Step::Kind::EndVoice: device.sounding.at(std::size_t(step.number)) = false; break;
        case Step::Kind::EndAll: device.stopAll(); break;
        }
    }
    std::vector<Started> started;
    for (const RecordingSoundDevice::Play& p : device.plays)
        started.push_back({p.cue, p.voice, p.gain});
    EXPECT_EQ(started, GetParam().started);
    for (const auto& [cue, voices] : GetParam().poolSizes)
        EXPECT_EQ(player.voiceCount(cue), voices) << "cue " << cue;
    EXPECT_EQ(device.sleptMilliseconds, 0) << "no cue here waits";
}

// In firstStoppedVoiceOfThePoolIsTaken, voices 2 and then 1 end; the next start takes voice 1, the
// lower one, and then voice 2, so the pool stays at three voices. In eachCueHasItsOwnPool, cue 9
// gets a new voice 1 even though voice 0 has ended, because voice 0 belongs to cue 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CuePool,
    ::testing::Values(
        PoolCase{"firstPlayMakesAVoice", {audible(5)}, {{5, 0, kFull}}, {{5, 1}, {0, 0}}},
        PoolCase{"switchOffStillStartsTheCueSilently", {silent(6)}, {{6, 0, kSilence}}, {{6, 1}}},
        // Cells every 125 ms with a 305 ms cue: three voices of cue 1 at once.
        PoolCase{"overlapsGrowThePool",
                 {audible(1), audible(1), audible(1)},
                 {{1, 0, kFull}, {1, 1, kFull}, {1, 2, kFull}},
                 {{1, 3}}},
        PoolCase{"stoppedVoiceIsReusedBeforeANewOne",
                 {audible(1), audible(1), endAll(), audible(1), audible(1), audible(1)},
                 {{1, 0, kFull}, {1, 1, kFull}, {1, 0, kFull}, {1, 1, kFull}, {1, 2, kFull}},
                 {{1, 3}}},
        PoolCase{"firstStoppedVoiceOfThePoolIsTaken",
                 {audible(1), audible(1), audible(1), endVoice(2), endVoice(1), audible(1), audible(1)},
                 {{1, 0, kFull}, {1, 1, kFull}, {1, 2, kFull}, {1, 1, kFull}, {1, 2, kFull}},
                 {{1, 3}}},
        PoolCase{"eachCueHasItsOwnPool",
                 {audible(1), endAll(), audible(9), audible(1)},
                 {{1, 0, kFull}, {9, 1, kFull}, {1, 0, kFull}},
                 {{1, 1}, {9, 1}}},
        // Unticking the switch changes the next cue only; the sounding voice is not started again.
        PoolCase{"volumeIsTakenAtEachStart",
                 {audible(5), silent(5), endVoice(0), audible(5)},
                 {{5, 0, kFull}, {5, 1, kSilence}, {5, 0, kFull}},
                 {{5, 2}}}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

// Voices that last a number of the player's 10 ms polls.
class TimedDevice : public RecordingSoundDevice {
public:
    // `polls` is the number of sleeps after which every voice ends.
    explicit TimedDevice(int polls) : m_polls(polls) {}
    void sleepMilliseconds(int ms) override
    {
        sleeps.push_back(ms);
        // The player's poll after this sleep finds the voice ended, so 68 polls of 10 ms stand for
        // the 680 ms of cue 4.
        if (int(sleeps.size()) == m_polls)
            stopAll();
    }
    std::vector<int> sleeps;

private:
    int m_polls;
};

TEST(CueWait, PollsEveryTenMillisecondsUntilTheVoiceEndsAudibleOrSilent)
{
    // A silent cue is waited for exactly as long as an audible one.
    for (bool isAudible : {true, false}) {
        TimedDevice device(68); // cue 4, 680 ms
        CuePlayer player(device);
        player.play(4, isAudible, true);
        EXPECT_EQ(device.sleeps, std::vector<int>(68, 10)) << (isAudible ? "audible" : "silent");
        EXPECT_FALSE(device.isSounding(0));
    }
}

// Without the wait flag the voice is left sounding with no sleep; with a closed device nothing
// starts, nothing sleeps, and no pool is made.
TEST(CueWait, ReturnsAtOnceWithoutWaitOrWithoutDevice)
{
    TimedDevice device(68);
    CuePlayer player(device);
    player.play(6, true, false);
    EXPECT_TRUE(device.sleeps.empty());
    EXPECT_TRUE(device.isSounding(0));

    TimedDevice closed(68);
    closed.open = false;
    CuePlayer silentPlayer(closed);
    silentPlayer.play(6, true, true);
    EXPECT_TRUE(closed.plays.empty());
    EXPECT_TRUE(closed.sleeps.empty());
    EXPECT_EQ(silentPlayer.voiceCount(6), 0);
}

TEST(CueWait, AVoiceThatCannotBeMadeSkipsTheCue)
{
    struct NoVoices : TimedDevice {
        NoVoices() : TimedDevice(1) {}
        // The player gets -1 for every voice it asks for.
        int createVoice(int) override { return -1; }
    } device;
    CuePlayer player(device);
    player.play(4, true, true);
    EXPECT_TRUE(device.plays.empty());
    EXPECT_TRUE(device.sleeps.empty());
    EXPECT_EQ(player.voiceCount(4), 0);
}

// The device pauses while nothing sounds: one step of a scenario, and whether the device is paused after it.
struct PauseStep {
    // Look calls lookForSilence(); `pausedAfter` is the paused state expected right after the
    // step.
    enum class Kind { Play, EndVoice, Look } kind;
    int number; // cue or voice
    bool pausedAfter;
};
PauseStep play(int cue) { return {PauseStep::Kind::Play, cue, false}; }
PauseStep endVoiceStaysOn(int voice) { return {PauseStep::Kind::EndVoice, voice, false}; }
PauseStep look(bool pausedAfter) { return {PauseStep::Kind::Look, 0, pausedAfter}; }

// The first look after the last voice ends only notes the silence, and the second pauses the
// device. A cue in between starts the count again, so resumes happen only before the first cue and
// before the cue after the silence.
TEST(DevicePause, PausedTwoLooksAfterTheLastVoiceEndsResumedBeforeEachCue)
{
    RecordingSoundDevice device;
    CuePlayer player(device);
    EXPECT_TRUE(device.paused) << "nothing sounds before the first cue";
    const std::vector<PauseStep> steps = {
        play(5), look(false), look(false), look(false),             // the intro sounds
        play(1), play(9), endVoiceStaysOn(0), look(false), look(false), // cue 9 still sounds
        endVoiceStaysOn(2), look(false), look(false),                // cue 1 ended, cue 9 sounds on
        endVoiceStaysOn(1), look(false), look(true), look(true),     // silence: paused at the second look
        play(1), look(false), endVoiceStaysOn(0), look(false),       // a cue between two quiet looks...
        play(9), look(false), look(false),                           // ...and another starts the count again
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PauseStep& step = steps[i];
        switch (step.kind) {
        case PauseStep::Kind::Play: player.play(step.number, true, false); break;
        case PauseStep::Kind::EndVoice: device.sounding.at(std::size_t(step.number)) = false; break;
        case PauseStep::Kind::Look: player.lookForSilence(); break;
        }
        EXPECT_EQ(device.paused, step.pausedAfter) << "after step " << i;
    }
    // Every start must find the device already resumed.
    for (const RecordingSoundDevice::Play& p : device.plays)
        EXPECT_FALSE(p.whilePaused) << "cue " << p.cue << " started on a paused device";
    EXPECT_FALSE(device.pausedWhileSounding);
    EXPECT_EQ(device.pauses, 2);
    EXPECT_EQ(device.resumes, 2);
}

// With the wait, play() returns only after the double's voice has ended; the pause comes later,
// from the watch on the event loop.
TEST(DevicePause, AWaitedCueSoundsOnARunningDeviceAndTheWatchPausesItAfterwards)
{
    struct WatchedDevice : RecordingSoundDevice {
        void sleepMilliseconds(int ms) override
        {
            // Keeps any paused state seen during the wait, even if it is resumed later.
            pausedDuringWait = pausedDuringWait || paused;
            RecordingSoundDevice::sleepMilliseconds(ms);
        }
        bool pausedDuringWait = false;
    } device;
    CuePlayer player(device);
    player.play(6, false, true);
    EXPECT_FALSE(device.pausedDuringWait);
    EXPECT_EQ(device.sleptMilliseconds, 10) << "the double's voice ends at the first poll";
    EXPECT_FALSE(device.paused);
    // The watch runs on the event loop, as the game's timers do.
    QElapsedTimer clock;
    clock.start();
    // Events are processed for at most two seconds, so a missing watch fails the test instead of
    // hanging it.
    while (!device.paused && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(device.paused);
    EXPECT_GE(clock.elapsed(), 150) << "two looks 100 ms apart";
    EXPECT_FALSE(device.pausedWhileSounding);
}

// Neither looks nor a cue pause or resume a device that is not open.
TEST(DevicePause, AClosedDeviceIsNeverPausedOrResumed)
{
    RecordingSoundDevice device;
    device.open = false;
    CuePlayer player(device);
    player.play(5, true, false);
    player.lookForSilence();
    player.lookForSilence();
    EXPECT_EQ(device.pauses + device.resumes, 0);
}

// Changing the sound option between calls must change the next gain. The second argument marks cue
// 4 as waited, and it is waited even with the sound off.
TEST(PlayCue, ReadsTheSoundSwitchAtEveryCall)
{
    testing::EngineRig rig;
    rig.changeOptions([](GameOptions& o) { o.sound = true; });
    rig.engine.playCue(5, false);
    rig.changeOptions([](GameOptions& o) { o.sound = false; });
    rig.engine.playCue(0, false);
    rig.engine.playCue(4, true);
    ASSERT_EQ(rig.sound.plays.size(), 3u);
    EXPECT_EQ(rig.sound.plays[0].gain, kFull);
    EXPECT_EQ(rig.sound.plays[1].gain, kSilence);
    EXPECT_EQ(rig.sound.plays[2].gain, kSilence);
    EXPECT_EQ(rig.sound.waitedCues(), std::vector<int>{4});
}

} // namespace
} // namespace peldo
