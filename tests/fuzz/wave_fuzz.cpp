// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV reader on any bytes: a consistent recording, or a refusal with a reason.
#include "fuzz_support.h"
#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QByteArray image = fuzz::input(data, size);
    QString error;
    const std::optional<WaveFile> wave = parseWaveFile(image, &error);
    if (!wave) {
        fuzz::require(!error.isEmpty(), "a refusal says why");
        return 0;
    }
    fuzz::require(wave->bitsPerSample == 8 || wave->bitsPerSample == 16, "8 or 16 bits");
    fuzz::require(wave->channels >= 1 && wave->sampleRate > 0, "channels and rate");
    fuzz::require(wave->samples.size() <= image.size(), "samples come from the file");
    fuzz::require(wave->durationMilliseconds() >= 0, "a duration");
    return 0;
}
