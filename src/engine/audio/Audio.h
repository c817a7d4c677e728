#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Ref.h"

class AudioSource;
class Transform;

/// Keeps track of what the world's audio sources play, in game time, and passes it on to the output if there is one.
class Audio {
public:
    explicit Audio(AudioOutput* output) : m_Output(output) {}
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Where sources with a spatial blend are heard from.
    void SetListener(Ref<Transform> listener) { m_Listener = listener; }

    /// All sound stands still while paused, and while the world has no focus.
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);

    void Step(float frameTime);

private:
    friend class AudioSource;

    enum class Playback { OneShot, Steered };

    struct Voice {
        Ref<const AudioSource> source;
        Playback playback;
        VoiceSettings settings;
        double duration;
        double position = 0;  ///< Seconds into the clip.
        VoiceId id = VoiceId::None;
    };

    void Start(const AudioSource& source, Playback playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    bool IsHeld() const { return m_IsPaused || !m_HasFocus; }
    VoiceSettings SettingsOf(const AudioSource& source, Playback playback) const;
    void Steer(Voice& voice);

    AudioOutput* m_Output;
    Ref<Transform> m_Listener;
    std::vector<Voice> m_Voices;
    bool m_IsPaused = false;
    bool m_HasFocus = true;
};
