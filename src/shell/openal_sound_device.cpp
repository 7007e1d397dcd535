// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/openal_sound_device.h"

#include "sound/wave_file.h"

#include <QFile>

#include <chrono>
#include <thread>

// The recordings are compiled into this static library: their registration must be pulled in by name.
static void initSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

namespace peldo {
namespace {

ALenum monoFormat(const WaveFile& wave)
{
    if (wave.channels != 1)
        return AL_NONE;
    return wave.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
}

} // namespace

void OpenAlSoundDevice::DestroyContext::operator()(ALCcontext* context) const
{
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

OpenAlSoundDevice::OpenAlSoundDevice()
{
    m_device.reset(alcOpenDevice(nullptr));
    if (!m_device)
        return;
    if (alcIsExtensionPresent(m_device.get(), "ALC_SOFT_pause_device") == ALC_TRUE) {
        m_pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_device.get(), "alcDevicePauseSOFT"));
        m_resumeDevice =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_device.get(), "alcDeviceResumeSOFT"));
    }
    // The output limiter computes a gain for every sample, and about halves the mixing cost; the cues never
    // reach full scale, even three at once, so it would never act.
    // No effect sends either: the cues use none, and every voice keeps state for each send.
    std::vector<ALCint> attributes = {ALC_MAX_AUXILIARY_SENDS, 0};
    if (alcIsExtensionPresent(m_device.get(), "ALC_SOFT_output_limiter") == ALC_TRUE)
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    attributes.push_back(0);
    std::unique_ptr<ALCcontext, DestroyContext> context(alcCreateContext(m_device.get(), attributes.data()));
    if (!context || alcMakeContextCurrent(context.get()) != ALC_TRUE) {
        m_device.reset();
        return;
    }
    m_context = std::move(context);
    m_detectsDisconnection = alcIsExtensionPresent(m_device.get(), "ALC_EXT_disconnect") == ALC_TRUE;
    loadRecordings();
}

OpenAlSoundDevice::~OpenAlSoundDevice()
{
    if (!m_context)
        return;
    if (!m_sources.empty())
        alDeleteSources(ALsizei(m_sources.size()), m_sources.data());
    for (ALuint buffer : m_buffers)
        if (buffer != 0)
            alDeleteBuffers(1, &buffer);
    m_context.reset();
    m_device.reset();
}

void OpenAlSoundDevice::loadRecordings()
{
    initSoundResources();
    for (int cue = 0; cue < kCueCount; ++cue) {
        QFile file(QStringLiteral(":/sounds/cue%1.wav").arg(cue));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::optional<WaveFile> wave = parseWaveFile(file.readAll());
        if (!wave || monoFormat(*wave) == AL_NONE)
            continue;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR)
            continue;
        alBufferData(buffer, monoFormat(*wave), wave->samples.constData(), ALsizei(wave->samples.size()),
                     ALsizei(wave->sampleRate));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            continue;
        }
        m_buffers[std::size_t(cue)] = buffer;
    }
}

int OpenAlSoundDevice::createVoice(int cue)
{
    if (!isOpen() || !hasRecording(cue))
        return -1;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return -1; // out of sources: this play is skipped
    // Centred: at the listener, whatever the listener's place.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcei(source, AL_BUFFER, ALint(m_buffers[std::size_t(cue)]));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return -1;
    }
    m_sources.push_back(source);
    return int(m_sources.size()) - 1;
}

bool OpenAlSoundDevice::isSounding(int voice) const
{
    if (!isOpen() || voice < 0 || voice >= int(m_sources.size()))
        return false;
    // A device unplugged meanwhile may never end its voices: treat them as ended so that no wait hangs.
    if (m_detectsDisconnection) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_device.get(), ALC_CONNECTED, 1, &connected);
        if (connected != ALC_TRUE)
            return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_sources[std::size_t(voice)], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlSoundDevice::start(int voice, float gain)
{
    if (!isOpen() || voice < 0 || voice >= int(m_sources.size()))
        return;
    const ALuint source = m_sources[std::size_t(voice)];
    alSourceStop(source);
    alSourceRewind(source);
    alSourcef(source, AL_PITCH, 1.0f); // the recording's own rate
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
}

void OpenAlSoundDevice::sleepMilliseconds(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void OpenAlSoundDevice::setPaused(bool paused)
{
    if (!isOpen() || !m_pauseDevice || !m_resumeDevice || paused == m_paused)
        return;
    (paused ? m_pauseDevice : m_resumeDevice)(m_device.get());
    m_paused = paused;
}

int OpenAlSoundDevice::mixedSamples(int voice) const
{
    if (!isOpen() || voice < 0 || voice >= int(m_sources.size()))
        return 0;
    ALint offset = 0;
    alGetSourcei(m_sources[std::size_t(voice)], AL_SAMPLE_OFFSET, &offset);
    return offset;
}

void OpenAlSoundDevice::setMuted(bool muted)
{
    if (isOpen())
        alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

} // namespace peldo
