/*
 * Plays waveforms through OpenAL, either on the system's sound device or on a loopback device
 * whose mix the caller pulls out with Listen. Each started voice owns one OpenAL source, and
 * voices of the same waveform share one buffer. Ended voices aren't noticed as they end: Start and
 * SetPaused clear them away first. The device's context must stay current for as long as sources
 * and buffers are in use, so the device is the last to go.
 */
#include "platform/audio/OpenALOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace {

/// The sound libraries print a page of complaints on a machine without a sound card, and have no switch for it.
class MutedStandardError {
public:
    // Points the whole process's standard error elsewhere until the destructor restores it, so an
    // instance should live only briefly.
    MutedStandardError() : m_Original(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // If the original couldn't be saved it couldn't be restored either, so the output is then
        // left alone.
        if (m_Original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (m_Original < 0) return;
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int m_Original;
};

void Apply(ALuint source, const VoiceSettings& settings) {
    // The clamp keeps the square root below from getting a negative number. A pan of 0 puts the
    // source straight ahead at (0, 0, -1), and 0.6 puts it at (0.6, 0, -0.8). The distance is
    // always 1, so panning doesn't make a sound fainter.
    const float pan = std::clamp(settings.pan, -1.f, 1.f);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // The listener stays at the origin, facing -z, and every source stands on a half circle in front of it.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

}  // namespace

/// An open device with its context, which is the current one.
class OpenALOutput::Device {
public:
    /// Takes over `handle`. Null when that is, or when it gives no context.
    static std::unique_ptr<Device> Adopt(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        // Stored before the context is made, so that the destructor closes the handle on the
        // failing paths too.
        device->m_Handle = handle;
        // Headphone virtualisation would colour sounds that are meant to come from nowhere.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        device->m_Context = alcCreateContext(handle, attributes.data());
        if (!device->m_Context || !alcMakeContextCurrent(device->m_Context)) return nullptr;
        return device;
    }
    ~Device() {
        // A context can't be destroyed while it is current, and a device can't be closed while it
        // still has a context.
        alcMakeContextCurrent(nullptr);
        if (m_Context) alcDestroyContext(m_Context);
        alcCloseDevice(m_Handle);
    }

    ALCdevice* Handle() const { return m_Handle; }

private:
    ALCdevice* m_Handle = nullptr;
    ALCcontext* m_Context = nullptr;
};

std::unique_ptr<OpenALOutput> OpenALOutput::OpenDevice() {
    std::unique_ptr<Device> device;
    {
        // The inner block ends the muting before anything is logged.
        const MutedStandardError muted;
        device = Device::Adopt(alcOpenDevice(nullptr), {});
    }
    if (device) return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(device)));
    Log::Info("There is no sound device: playing without sound");
    return nullptr;
}

std::unique_ptr<OpenALOutput> OpenALOutput::OpenLoopback() {
    const MutedStandardError muted;
    auto device =
        Device::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, c_LoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                           ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device) throw std::runtime_error("Cannot open OpenAL's loopback device");
    return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(device)));
}

OpenALOutput::OpenALOutput(std::unique_ptr<Device> device) : m_Device(std::move(device)) {}

OpenALOutput::~OpenALOutput() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses. Both
    // go before m_Device, which is destroyed after this body.
    for (const Voice& voice : m_Voices) alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : m_Buffers) alDeleteBuffers(1, &buffer.name);
}

VoiceId OpenALOutput::Start(const std::shared_ptr<const Waveform>& waveform, const VoiceSettings& settings) {
    FreeEndedVoices();
    ALuint source = 0;
    alGenSources(1, &source);
    // With all of the mixer's 256 voices sounding, one more would not be missed.
    if (source == 0) return VoiceId::None;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(waveform)));
    Apply(source, settings);
    // While paused, the new source stays in its initial state. FreeEndedVoices doesn't take that
    // for ended, and SetPaused(false) will play it.
    if (!m_IsPaused) alSourcePlay(source);
    // Numbers count up and aren't reused, so the id of a voice that is gone finds nothing, and
    // Change and Stop ignore it.
    return m_Voices.emplace_back(Voice{VoiceId{++m_LastVoice}, source}).id;
}

void OpenALOutput::Change(VoiceId voice, const VoiceSettings& settings) {
    const auto found = std::ranges::find(m_Voices, voice, &Voice::id);
    if (found != m_Voices.end()) Apply(found->source, settings);
}

void OpenALOutput::Stop(VoiceId voice) {
    const auto found = std::ranges::find(m_Voices, voice, &Voice::id);
    if (found == m_Voices.end()) return;
    alDeleteSources(1, &found->source);
    m_Voices.erase(found);
}

void OpenALOutput::SetPaused(bool isPaused) {
    // A repeated call changes nothing, and in particular doesn't restart voices that are already
    // playing.
    if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
    // Playing a source that has ended would start it over.
    FreeEndedVoices();
    for (const Voice& voice : m_Voices) (isPaused ? alSourcePause : alSourcePlay)(voice.source);
}

std::vector<float> OpenALOutput::Listen(float seconds) {
    // A frame is one sample for each ear: half a second is 22050 frames, or 44100 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * c_LoopbackRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(m_Device->Handle(), samples.data(), frames);
    return samples;
}

unsigned OpenALOutput::BufferFor(const std::shared_ptr<const Waveform>& waveform) {
    // Waveforms are compared by address. The stored pointer keeps each one alive, so its address
    // can't pass to another.
    const auto found = std::ranges::find(m_Buffers, waveform, &Buffer::waveform);
    if (found != m_Buffers.end()) return found->name;

    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, waveform->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, waveform->samples.data(),
                 static_cast<ALsizei>(waveform->samples.size() * sizeof(std::int16_t)), waveform->sampleRate);
    m_Buffers.push_back({waveform, name});
    return name;
}

void OpenALOutput::FreeEndedVoices() {
    std::erase_if(m_Voices, [](const Voice& voice) {
        // Starts as stopped, so that a voice whose state can't be read is freed as well.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) alDeleteSources(1, &voice.source);
        return state == AL_STOPPED;
    });
}
