// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wave_file.h"

#include <QtEndian>

namespace peldo {
namespace {

// A 4-byte tag followed by a 4-byte little-endian body size.
constexpr qint64 kChunkHeaderSize = 8;
// The PCM fields readFormat reads. A longer "fmt " chunk is accepted and its extra bytes are
// ignored.
constexpr qint64 kPcmFormatSize = 16;
constexpr quint16 kPcmFormatTag = 1;

// No bounds check here: callers read only inside a chunk already checked to lie within the image.
quint16 read16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Near the end of the image, mid returns fewer than 4 bytes, so the comparison fails instead of
// reading past it.
bool isTag(const QByteArray& bytes, qint64 at, const char (&tag)[5])
{
    return bytes.mid(at, 4) == QByteArray::fromRawData(tag, 4);
}

std::optional<WaveFile> refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// Reads the format fields; an empty string when they describe usable PCM.
QString readFormat(const QByteArray& bytes, qint64 at, qint64 size, WaveFile& wave)
{
    if (size < kPcmFormatSize)
        return QStringLiteral("the \"fmt \" chunk is too short (%1 bytes)").arg(size);
    const quint16 tag = read16(bytes, at);
    wave.channels = read16(bytes, at + 2);
    const quint32 rate = read32(bytes, at + 4);
    const quint32 byteRate = read32(bytes, at + 8);
    const quint16 blockAlign = read16(bytes, at + 12);
    wave.bitsPerSample = read16(bytes, at + 14);
    // Every field is read before the tag is checked, so `wave` is filled in even when the format
    // is refused.
    if (tag != kPcmFormatTag)
        return QStringLiteral("format tag %1 is not PCM").arg(tag);
    if (wave.channels < 1)
        return QStringLiteral("no channels");
    if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)
        return QStringLiteral("%1-bit samples are not supported").arg(wave.bitsPerSample);
    if (rate == 0 || rate > 768000)
        return QStringLiteral("sample rate %1 Hz is out of range").arg(rate);
    // The rate is stored only after the range check, so the int conversion fits.
    wave.sampleRate = int(rate);
    // Example: 2 channels of 16 bits need a block of 4 bytes, and at 44100 Hz a byte rate of
    // 176400.
    if (blockAlign != wave.bytesPerFrame())
        return QStringLiteral("block size %1 does not match %2 channel(s) of %3 bits")
            .arg(blockAlign).arg(wave.channels).arg(wave.bitsPerSample);
    if (byteRate != rate * blockAlign)
        return QStringLiteral("byte rate %1 does not match %2 Hz").arg(byteRate).arg(rate);
    return {};
}

} // namespace

qint64 WaveFile::durationMilliseconds() const
{
    const qint64 bytesPerSecond = qint64(sampleRate) * bytesPerFrame();
    // Adding half the divisor rounds to the nearest millisecond. Example: 1000 bytes at 22050
    // bytes per second gives (1000000 + 11025) / 22050 = 45 ms, for 45.35.
    return bytesPerSecond > 0 ? (qint64(samples.size()) * 1000 + bytesPerSecond / 2) / bytesPerSecond : 0;
}

std::optional<WaveFile> parseWaveFile(const QByteArray& image, QString* error)
{
    if (image.size() < 12 || !isTag(image, 0, "RIFF") || !isTag(image, 8, "WAVE"))
        return refuse(error, QStringLiteral("not a RIFF WAVE image"));
    // The RIFF size counts the bytes after its own 8-byte header. Bytes past `end` are ignored.
    const qint64 end = kChunkHeaderSize + read32(image, 4);
    if (end > image.size())
        return refuse(error, QStringLiteral("truncated: the RIFF header announces %1 bytes, the image has %2")
                                 .arg(end).arg(image.size()));

    WaveFile wave;
    bool haveFormat = false;
    qint64 at = 12;
    // Fewer than 8 bytes left before `end` cannot hold a chunk header, so the walk stops there.
    while (at + kChunkHeaderSize <= end) {
        const qint64 size = read32(image, at + 4);
        const qint64 body = at + kChunkHeaderSize;
        // Sizes are widened to qint64, so a huge announced size cannot wrap around and pass this
        // check.
        if (body + size > end)
            return refuse(error, QStringLiteral("truncated chunk \"%1\"").arg(QString::fromLatin1(image.mid(at, 4))));
        if (isTag(image, at, "fmt ")) {
            if (haveFormat)
                return refuse(error, QStringLiteral("two \"fmt \" chunks"));
            const QString problem = readFormat(image, body, size, wave);
            if (!problem.isEmpty())
                return refuse(error, problem);
            haveFormat = true;
        } else if (isTag(image, at, "data")) {
            if (!haveFormat)
                return refuse(error, QStringLiteral("\"data\" comes before \"fmt \""));
            // A format has been accepted by now, so bytesPerFrame is at least 1 and the modulo is
            // defined.
            if (size % wave.bytesPerFrame() != 0)
                return refuse(error, QStringLiteral("%1 data bytes is not a whole number of frames").arg(size));
            // The first "data" chunk ends the walk; chunks after it are never read.
            wave.samples = image.mid(body, size);
            return wave;
        }
        // Example: a 3-byte chunk at 12 has its body at 20, and the next chunk starts at 20 + 3 +
        // 1 = 24.
        at = body + size + (size & 1); // chunks start on even offsets
    }
    return refuse(error, haveFormat ? QStringLiteral("no \"data\" chunk") : QStringLiteral("no \"fmt \" chunk"));
}

} // namespace peldo
