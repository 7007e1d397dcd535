// SPDX-License-Identifier: GPL-3.0-or-later
// The cues through real OpenAL Soft, headless: the "null" backend keeps real time without any sound card, the
// "wave" backend writes the mix to a file that is read back here. Each scenario runs in the openal_probe
// program, in a process of its own, because the library reads its configuration once per process.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Output { Null, WaveFile, WaveWithoutFile };

struct ProbeRun {
    int exitCode = -1;
    QMap<QByteArray, qint64> values;
    QByteArray mixed; // what the wave backend wrote
    QByteArray errors;
};

// The wave backend writes into a pipe that is read here as the mix comes. A plain file would not do: when the
// device pauses, the backend seeks back to patch the file's header, and the mix after the resume overwrites it.
class MixPipe {
public:
    explicit MixPipe(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) == 0)
            m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    }
    ~MixPipe()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MixPipe(const MixPipe&) = delete;
    MixPipe& operator=(const MixPipe&) = delete;

    void drain()
    {
        char chunk[65536];
        ssize_t n = 0;
        while (m_fd >= 0 && (n = ::read(m_fd, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, n);
    }

    QByteArray bytes;

private:
    int m_fd = -1;
};

ProbeRun runProbe(const char* scenario, Output output)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("alsoft.conf"));
    const QString mixedPath = dir.filePath(QStringLiteral("mixed.wav"));
    std::optional<MixPipe> mixed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ALSOFT_DRIVERS"), output == Output::Null ? QStringLiteral("null") : QStringLiteral("wave"));
    if (output != Output::Null) {
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[wave]\n");
        if (output == Output::WaveFile) {
            mixed.emplace(mixedPath);
            file.write("file = " + QFile::encodeName(mixedPath) + "\n");
        }
        env.insert(QStringLiteral("ALSOFT_CONF"), config);
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(PELDO_OPENAL_PROBE), {QString::fromLatin1(scenario)});
    ProbeRun run;
    QElapsedTimer clock;
    clock.start();
    while (!probe.waitForFinished(20)) {
        if (mixed)
            mixed->drain();
        if (clock.elapsed() > 30000 || probe.state() == QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished();
            run.errors = "did not run to its end";
            return run;
        }
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.errors = probe.readAllStandardError();
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            run.values.insert(parts[0], parts[1].toLongLong());
    }
    if (mixed) {
        mixed->drain();
        run.mixed = mixed->bytes;
    }
    return run;
}

// The wave backend's output: 32-bit float samples, tagged EXTENSIBLE (or plain IEEE float).
struct Mix {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples; // interleaved
};

std::optional<Mix> readFloatWave(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    const char* bytes = image.constData();
    Mix mix;
    bool isFloat = false;
    for (qsizetype at = 12; at + 8 <= image.size();) {
        const QByteArray tag = image.mid(at, 4);
        const qsizetype body = at + 8;
        const qsizetype size = std::min<qsizetype>(qFromLittleEndian<quint32>(bytes + at + 4), image.size() - body);
        if (tag == "fmt " && size >= 16) {
            const quint16 format = qFromLittleEndian<quint16>(bytes + body);
            mix.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            mix.rate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            const quint16 bits = qFromLittleEndian<quint16>(bytes + body + 14);
            const bool extensibleFloat = format == 0xFFFE && size >= 40 && qFromLittleEndian<quint16>(bytes + body + 24) == 3;
            isFloat = bits == 32 && (format == 3 || extensibleFloat);
        } else if (tag == "data") {
            if (!isFloat || mix.channels < 1)
                return std::nullopt;
            mix.samples.resize(std::size_t(size / 4));
            for (std::size_t i = 0; i < mix.samples.size(); ++i)
                mix.samples[i] = qFromLittleEndian<float>(bytes + body + 4 * qsizetype(i));
            return mix;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// A stretch of output that is not exact silence; gaps shorter than 100 ms belong to the sound around them.
struct Segment {
    double startMs = 0;
    double lengthMs = 0;
    double energy = 0; // sum of squares over every channel
};

std::vector<Segment> soundingSegments(const Mix& mix)
{
    std::vector<Segment> segments;
    const std::size_t frames = mix.samples.size() / std::size_t(mix.channels);
    const double msPerFrame = 1000.0 / mix.rate;
    const std::size_t gapFrames = std::size_t(mix.rate / 10);
    std::size_t lastSounding = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        double power = 0;
        for (int c = 0; c < mix.channels; ++c) {
            const float s = mix.samples[f * std::size_t(mix.channels) + std::size_t(c)];
            power += double(s) * s;
        }
        if (power == 0)
            continue;
        if (segments.empty() || f - lastSounding > gapFrames)
            segments.push_back({f * msPerFrame, 0, 0});
        segments.back().lengthMs = f * msPerFrame - segments.back().startMs;
        segments.back().energy += power;
        lastSounding = f;
    }
    return segments;
}

// Runs a scenario on the wave backend and returns the sounding parts of what it wrote.
std::vector<Segment> mixedSegments(const char* scenario, ProbeRun& run)
{
    run = runProbe(scenario, Output::WaveFile);
    EXPECT_EQ(run.exitCode, 0) << run.errors.constData();
    EXPECT_EQ(run.values.value("open"), 1) << "the wave backend did not open";
    const std::optional<Mix> mix = readFloatWave(run.mixed);
    EXPECT_TRUE(mix.has_value()) << "no float WAVE output (" << run.mixed.size() << " bytes)";
    return mix ? soundingSegments(*mix) : std::vector<Segment>{};
}

// Recording lengths: cue 0 254 ms, cue 1 305 ms, cue 4 680 ms, cue 9 280 ms.
constexpr double kToleranceMs = 30;

TEST(OpenAlSoundDevice, WaitingCueTakesItsFullLengthAudibleOrSilent)
{
    const ProbeRun run = runProbe("wait", Output::Null);
    ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
    ASSERT_EQ(run.values.value("open"), 1) << "the null backend did not open";
    EXPECT_EQ(run.values.value("recordings"), 10) << "every compiled-in recording loads into a buffer";
    EXPECT_GE(run.values.value("audible_ms"), 650);
    EXPECT_GE(run.values.value("silent_ms"), 650);
    // Loose: only a wait that never ends is a fault here.
    EXPECT_LT(run.values.value("silent_ms"), 5000);
}

TEST(OpenAlSoundDevice, DeviceThatCannotOpenPlaysNothingAndNeverWaits)
{
    // The wave backend refuses to open without an output file.
    const ProbeRun run = runProbe("closed", Output::WaveWithoutFile);
    ASSERT_EQ(run.exitCode, 0) << run.errors.constData();
    EXPECT_EQ(run.values.value("open", -1), 0);
    EXPECT_LT(run.values.value("elapsed_ms", 9999), 200) << "waited on cue 6 (3325 ms) without a device";
    EXPECT_EQ(run.values.value("voices6", -1), 0);
}

TEST(OpenAlOutput, SilencedCueStaysAtZeroAudibleCueIsHeard)
{
    ProbeRun run;
    const std::vector<Segment> heard = mixedSegments("silent-then-audible", run);
    ASSERT_EQ(heard.size(), 1u) << "only the audible cue 0 may reach the output";
    // The silent cue still took its 254 ms before the 300 ms gap.
    EXPECT_GE(heard[0].startMs, 254 + 300 - kToleranceMs);
    EXPECT_NEAR(heard[0].lengthMs, 254, kToleranceMs);
    EXPECT_EQ(run.values.value("voices0"), 1) << "the stopped voice is reused";
}

TEST(OpenAlOutput, RedThenYellowCellOverlap)
{
    ProbeRun run;
    const std::vector<Segment> heard = mixedSegments("overlap", run);
    ASSERT_EQ(heard.size(), 3u);
    const Segment& both = heard[0];
    // Cue 9 starts about 100 ms into cue 1: together they last some 380 ms, one after the other 585 ms.
    EXPECT_GE(both.lengthMs, 305 - kToleranceMs);
    EXPECT_LT(both.lengthMs, 305 + 280 - 2 * kToleranceMs);
    EXPECT_NEAR(heard[1].lengthMs, 305, kToleranceMs);
    EXPECT_NEAR(heard[2].lengthMs, 280, kToleranceMs);
    // Both sounded in full: the overlap carries the energy of each alone.
    EXPECT_NEAR(both.energy / (heard[1].energy + heard[2].energy), 1.0, 0.1);
}

TEST(OpenAlOutput, VoiceStartedBeforeSwitchOffEndsAtItsVolume)
{
    ProbeRun run;
    const std::vector<Segment> heard = mixedSegments("switch", run);
    // The silenced voice adds nothing: the first cue 4 sounds exactly like the later one, played alone.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].lengthMs, 680, kToleranceMs);
    EXPECT_NEAR(heard[0].lengthMs, heard[1].lengthMs, 10);
    EXPECT_NEAR(heard[0].energy / heard[1].energy, 1.0, 0.02);
    EXPECT_EQ(run.values.value("voices4"), 2) << "an overlap adds a voice, the next play reuses one";
}

TEST(OpenAlOutput, CueAfterALongSilenceOnAPausedDevicePlaysWholeAndOnTime)
{
    ProbeRun run;
    const std::vector<Segment> heard = mixedSegments("after-silence", run);
    EXPECT_EQ(run.values.value("paused"), 1) << "a second of silence pauses the device";
    // The cue after the silence sounds exactly like the same cue on the running device.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].lengthMs, 254, kToleranceMs);
    EXPECT_NEAR(heard[0].lengthMs, heard[1].lengthMs, 10);
    EXPECT_NEAR(heard[0].energy / heard[1].energy, 1.0, 0.02);
    // On time: mixed at once after the resume. Loose, for loaded machines; the measured figure is far lower.
    EXPECT_LT(run.values.value("resumed_first_mix_us", 999999), 100000);
}

TEST(OpenAlOutput, MutedWhileAnotherApplicationIsInFront)
{
    ProbeRun run;
    const std::vector<Segment> heard = mixedSegments("focus", run);
    ASSERT_EQ(heard.size(), 1u) << "the cue played in the background must not be heard";
    EXPECT_GE(heard[0].startMs, 254 + 300 - kToleranceMs);
    EXPECT_NEAR(heard[0].lengthMs, 254, kToleranceMs);
}

} // namespace
