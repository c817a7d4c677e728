#pragma once

#include <cstdint>
#include <memory>

struct Waveform;

/// Names one playing of a waveform.
enum class VoiceId : std::uint64_t { None };

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< From -1 at the left to 1 at the right.
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// Something that can make sound. It is only ever told, never asked, so the game runs the same with none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// A voice that doesn't loop ends by itself. Changing or stopping one that has ended does nothing.
    virtual VoiceId Start(const std::shared_ptr<const Waveform>& waveform, const VoiceSettings& settings) = 0;
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every voice where it is, also those that start meanwhile.
    virtual void SetPaused(bool isPaused) = 0;
};
