// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace peldo {

// A PCM recording read from a RIFF WAVE image: integer samples of 8 bits (unsigned) or 16 bits (signed).
struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples; // the "data" chunk, as stored

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 frameCount() const { return bytesPerFrame() > 0 ? samples.size() / bytesPerFrame() : 0; }
    // Rounded to the nearest millisecond.
    qint64 durationMilliseconds() const;
};

// Reads a RIFF WAVE image holding PCM samples: a "fmt " chunk (format tag 1, 8 or 16 bits, consistent
// block size and byte rate) before a "data" chunk, other chunks skipped. Anything truncated, inconsistent
// or of another encoding is refused with a reason in `error`.
std::optional<WaveFile> parseWaveFile(const QByteArray& image, QString* error = nullptr);

} // namespace peldo
