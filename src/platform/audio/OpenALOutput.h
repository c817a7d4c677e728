#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

/// Mixes through OpenAL. Only one may exist at a time.
class OpenALOutput final : public AudioOutput {
public:
    static constexpr int c_LoopbackRate = 44100;

    /// The system's sound device. Null, after one line of log, when there is none.
    static std::unique_ptr<OpenALOutput> OpenDevice();
    /// An output that needs no device: its time passes, and its sound comes out, through `Listen`.
    static std::unique_ptr<OpenALOutput> OpenLoopback();
    ~OpenALOutput() override;

    VoiceId Start(const std::shared_ptr<const Waveform>& waveform, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool isPaused) override;

    /// The next stretch of a loopback output's mix: left and right interleaved, from -1 to 1.
    std::vector<float> Listen(float seconds);

private:
    class Device;

    struct Voice {
        VoiceId id;
        unsigned source;
    };
    struct Buffer {
        std::shared_ptr<const Waveform> waveform;
        unsigned name;
    };

    explicit OpenALOutput(std::unique_ptr<Device> device);

    unsigned BufferFor(const std::shared_ptr<const Waveform>& waveform);
    void FreeEndedVoices();

    std::unique_ptr<Device> m_Device;
    std::vector<Voice> m_Voices;
    std::vector<Buffer> m_Buffers;  ///< Every waveform played so far.
    std::uint64_t m_LastVoice = 0;
    bool m_IsPaused = false;
};
