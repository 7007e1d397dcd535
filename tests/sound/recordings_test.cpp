// SPDX-License-Identifier: GPL-3.0-or-later
// The ten cue recordings that ship with the game, as the cue list expects them.
#include "sound/wave_file.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace peldo {
namespace {

// One row of the cue list: the cue number picks the file cue<N>.wav, and the other fields are what
// its parsed header and data must show, with dataBytes counting bytes of the data chunk rather
// than frames.
struct Recording {
    int cue;
    int rate;
    int bits;
    int dataBytes;
    int durationMs;
};

// Reads the whole file from the source tree; a file that cannot be opened gives an empty array,
// which the tests pass on to parseWaveFile, so the failure shows at their ASSERT_TRUE.
QByteArray readRecording(int cue)
{
    QFile file(QStringLiteral(PELDO_SOURCE_DIR "/assets/sounds/cue%1.wav").arg(cue));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sample values around silence: 8-bit data is unsigned, 128 being silence.
int sampleAt(const WaveFile& wave, qint64 frame)
{
    if (wave.bitsPerSample == 8)
        return quint8(wave.samples[frame]) - 128;
    // 16-bit samples are signed and little-endian, two bytes each; with the single channel these
    // recordings are checked to have, frame f starts at byte 2 * f.
    return qFromLittleEndian<qint16>(wave.samples.constData() + 2 * frame);
}

class Recordings : public ::testing::TestWithParam<Recording> {};

TEST_P(Recordings, HaveTheCueListFormatAndLength)
{
    const Recording& r = GetParam();
    const QByteArray image = readRecording(r.cue);
    QString error;
    const std::optional<WaveFile> wave = parseWaveFile(image, &error);
    ASSERT_TRUE(wave) << "cue" << r.cue << ".wav: " << error.toStdString();
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, r.rate);
    EXPECT_EQ(wave->bitsPerSample, r.bits);
    EXPECT_EQ(wave->samples.size(), r.dataBytes);
    // Example: cue 8 holds 42028 one-byte frames at 8000 Hz, 5253.5 ms, which must come out as
    // 5254.
    EXPECT_EQ(wave->durationMilliseconds(), r.durationMs);
    // The plain layout: a 16-byte "fmt " chunk at once followed by "data" (and a pad byte after odd data).
    EXPECT_EQ(image.mid(12, 4), "fmt ");
    // The "fmt " size field at offset 16 must be 16: the 12-byte RIFF header, the 8-byte chunk
    // header and a 16-byte body put the "data" tag at 36 and the first sample at 44.
    EXPECT_EQ(qFromLittleEndian<quint32>(image.constData() + 16), 16u);
    EXPECT_EQ(image.mid(36, 4), "data");
    // Example: cue 2 has 4699 data bytes, an odd count, so the file must be 44 + 4699 + 1 = 4744
    // bytes.
    EXPECT_EQ(image.size(), 44 + r.dataBytes + r.dataBytes % 2);
}

TEST_P(Recordings, StartAndEndInSilenceWithoutClipping)
{
    const std::optional<WaveFile> wave = parseWaveFile(readRecording(GetParam().cue));
    ASSERT_TRUE(wave);
    const qint64 frames = wave->frameCount();
    // sampleAt measures from silence, so the first and last frames must be exactly zero.
    EXPECT_EQ(sampleAt(*wave, 0), 0);
    EXPECT_EQ(sampleAt(*wave, frames - 1), 0);
    // Full scale is the largest positive sample: 127 for 8-bit data recentred on 128, 32767 for
    // 16-bit. A peak reaching it counts as clipped, one at or below a tenth of it as nearly
    // silent.
    const int fullScale = wave->bitsPerSample == 8 ? 127 : 32767;
    int peak = 0;
    for (qint64 f = 0; f < frames; ++f)
        peak = std::max(peak, std::abs(sampleAt(*wave, f)));
    EXPECT_LT(peak, fullScale) << "clipped";
    EXPECT_GT(peak, fullScale / 10) << "nearly silent";
}

INSTANTIATE_TEST_SUITE_P(CueList, Recordings,
                         ::testing::Values(Recording{0, 22050, 16, 11200, 254},
                                           Recording{1, 22050, 16, 13450, 305},
                                           Recording{2, 32000, 8, 4699, 147},
                                           Recording{3, 11025, 8, 18112, 1643},
                                           Recording{4, 11025, 8, 7498, 680},
                                           Recording{5, 22050, 16, 118746, 2693},
                                           Recording{6, 11025, 8, 36656, 3325},
                                           Recording{7, 22050, 8, 69744, 3163},
                                           Recording{8, 8000, 8, 42028, 5254},
                                           Recording{9, 24000, 16, 13450, 280}),
                         [](const ::testing::TestParamInfo<Recording>& info) {
                             // Each instance is named cue0 to cue9, so a failure names its file.
                             return "cue" + std::to_string(info.param.cue);
                         });

TEST(RecordingsTest, YellowLetterIsTheRedLetterSoundedHigher)
{
    const std::optional<WaveFile> red = parseWaveFile(readRecording(1));
    const std::optional<WaveFile> yellow = parseWaveFile(readRecording(9));
    ASSERT_TRUE(red && yellow);
    // Same bytes at a higher rate: 13450 bytes are 6725 frames, 305 ms at 22050 Hz but 280 ms at
    // 24000 Hz, as the cue list above expects.
    EXPECT_EQ(yellow->samples, red->samples);
    EXPECT_GT(yellow->sampleRate, red->sampleRate);
}

} // namespace
} // namespace peldo
