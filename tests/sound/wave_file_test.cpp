// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_file.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace peldo {
namespace {

// The quint16 cast keeps only the low 16 bits, so the value is written modulo 65536.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}

// The size field counts the body without its pad byte; the pad is appended only for an odd body
// when pad is set. Example: "abc" gives 4 + 4 + 3 + 1 = 12 bytes. tag is read as exactly 4 bytes.
QByteArray chunk(const char* tag, const QByteArray& body, bool pad = true)
{
    QByteArray c = QByteArray(tag, 4) + le32(body.size()) + body;
    if (pad && body.size() % 2)
        c += '\0';
    return c;
}

// The defaults describe 8-bit mono PCM (tag 1) at 11025 Hz; a negative blockAlign or byteRate
// means it is derived from the other fields.
struct Format {
    int tag = 1;
    int channels = 1;
    int rate = 11025;
    int bits = 8;
    int blockAlign = -1; // -1: consistent with channels and bits
    qint64 byteRate = -1;
};

QByteArray fmt(const Format& f)
{
    // Example: 2 channels of 16 bits give align 4, and at 24000 Hz a byte rate of 96000.
    const int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    const qint64 byteRate = f.byteRate >= 0 ? f.byteRate : qint64(f.rate) * align;
    // The body is 16 bytes, so the whole chunk is 24.
    return chunk("fmt ", le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(byteRate) + le16(align) + le16(f.bits));
}

QByteArray riff(const QByteArray& chunks)
{
    // The RIFF size covers the "WAVE" tag and every chunk, but not the 8 bytes of "RIFF" and the
    // size itself.
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

// An odd count of 8-bit samples, so a padded data chunk gets a pad byte after it.
const QByteArray kFiveBytes("\x80\x90\x70\x80\x80", 5);

// name becomes the instance name; accepted tells whether parseWaveFile must return a value for
// image.
struct WaveCase {
    const char* name;
    QByteArray image;
    bool accepted;
};

class WaveParsing : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveParsing, AcceptsPcmAndRefusesWhatIsMalformed)
{
    QString error;
    const std::optional<WaveFile> wave = parseWaveFile(GetParam().image, &error);
    EXPECT_EQ(wave.has_value(), GetParam().accepted) << error.toStdString();
    if (!GetParam().accepted) {
        // Every refusal must fill in the error text; an accepted image only prints it if the check
        // fails.
        EXPECT_FALSE(error.isEmpty()) << "a refusal gives its reason";
    }
}

// Rewrites the RIFF size at offset 4 so the declared end disagrees with the bytes that follow.
QByteArray withRiffSize(QByteArray image, qint64 size)
{
    return image.replace(4, 4, le32(size));
}

// Format braces fill tag, channels, rate, bits, blockAlign and byteRate in that order. In
// chunkPastTheRiffEnd the size 38 covers "WAVE", the 24-byte fmt chunk, the data header and only 2
// of its 4 bytes. longerFormatChunk reframes the 16-byte fmt body plus 2 bytes as an 18-byte
// chunk; formatTooShort keeps 14. byteRateMismatch declares 8000 where 8000 × 2 = 16000 would
// match, blockSizeMismatch 4 where 2 would, and partFrame gives 3 bytes to 2-byte frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveParsing,
    ::testing::Values(
        WaveCase{"plain", riff(fmt({}) + chunk("data", kFiveBytes)), true},
        WaveCase{"otherChunksSkippedWithTheirPad",
                 riff(chunk("LIST", "abc") + fmt({}) + chunk("fact", "wxyz") + chunk("data", kFiveBytes)), true},
        WaveCase{"oddDataWithoutItsLastPad", riff(fmt({}) + chunk("data", kFiveBytes, false)), true},
        WaveCase{"longerFormatChunk", riff(chunk("fmt ", fmt({}).mid(8) + le16(0)) + chunk("data", "")), true},
        WaveCase{"trailingBytesAfterTheRiff", riff(fmt({}) + chunk("data", "ab")) + "junk", true},
        WaveCase{"empty", QByteArray(), false},
        WaveCase{"notRiff", "RIFX" + riff(fmt({}) + chunk("data", "ab")).mid(4), false},
        WaveCase{"notWave", riff(fmt({}) + chunk("data", "ab")).replace(8, 4, "AVI "), false},
        WaveCase{"truncatedFile", riff(fmt({}) + chunk("data", kFiveBytes)).chopped(3), false},
        WaveCase{"chunkPastTheRiffEnd", withRiffSize(riff(fmt({}) + chunk("data", "abcd")), 4 + 24 + 8 + 2), false},
        WaveCase{"formatTooShort", riff(chunk("fmt ", fmt({}).mid(8, 14)) + chunk("data", "ab")), false},
        WaveCase{"floatSamples", riff(fmt({3, 1, 8000, 32}) + chunk("data", "abcd")), false},
        WaveCase{"extensibleTag", riff(fmt({0xFFFE, 1, 8000, 16}) + chunk("data", "ab")), false},
        WaveCase{"twentyFourBits", riff(fmt({1, 1, 8000, 24}) + chunk("data", "abc")), false},
        WaveCase{"noChannels", riff(fmt({1, 0}) + chunk("data", "")), false},
        WaveCase{"zeroRate", riff(fmt({1, 1, 0}) + chunk("data", "ab")), false},
        WaveCase{"blockSizeMismatch", riff(fmt({1, 1, 8000, 16, 4}) + chunk("data", "abcd")), false},
        WaveCase{"byteRateMismatch", riff(fmt({1, 1, 8000, 16, 2, 8000}) + chunk("data", "abcd")), false},
        WaveCase{"dataBeforeFormat", riff(chunk("data", "ab") + fmt({})), false},
        WaveCase{"noData", riff(fmt({})), false},
        WaveCase{"noFormat", riff(chunk("data", "ab")), false},
        WaveCase{"twoFormats", riff(fmt({}) + fmt({}) + chunk("data", "ab")), false},
        WaveCase{"partFrame", riff(fmt({1, 1, 8000, 16}) + chunk("data", "abc")), false}),
    [](const ::testing::TestParamInfo<WaveCase>& info) { return info.param.name; });

TEST(WaveFile, ReadsTheFieldsAndSamples)
{
    // Stereo 16-bit frames take 4 bytes, so these 8 bytes are two frames.
    const QByteArray samples("\x01\x00\xff\x7f\x00\x80\x02\x00", 8);
    const std::optional<WaveFile> wave = parseWaveFile(riff(fmt({1, 2, 24000, 16}) + chunk("data", samples)));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 2);
    EXPECT_EQ(wave->sampleRate, 24000);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->samples, samples);
    EXPECT_EQ(wave->frameCount(), 2);
}

TEST(WaveFile, DurationIsRoundedToTheMillisecond)
{
    // The same bytes read as 8-bit are 42028 frames; the half millisecond rounds up. At 16 bits
    // they are 21014 frames.
    WaveFile wave{1, 8000, 8, QByteArray(42028, '\x80')};
    EXPECT_EQ(wave.durationMilliseconds(), 5254); // 5253.5 ms
    wave.bitsPerSample = 16;
    EXPECT_EQ(wave.durationMilliseconds(), 2627); // 2626.75 ms
}

} // namespace
} // namespace peldo
