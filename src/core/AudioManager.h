#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/audio/AudioSource.h"

namespace Kestrune::Core {

/// Plays the sounds and music of its clip table by name. A name that the table lacks plays nothing. The static
/// operations do nothing while there is no instance, except `Play`, `Stop`, `StopOnEnd` and `IsPlaying`, which are for
/// use once the service is there.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    struct AudioClipData {
        std::string Name;
        AudioClip Clip;
        bool isMusic = false;
        float Volume = 1;
        float Pitch = 1;
        float SpatialBlend = 0;
    };

    /// The source that plays one row of the table.
    struct AudioSourceData {
        /// One-shots of a clip must be more than this many seconds apart.
        static constexpr double timeIntervalLimit = 0.05;

        Ref<AudioSource> Source;
        AudioClipData ClipData;
        float PlayTime = 0;
        double lastPlayTime = 0;  ///< Of the last accepted one-shot.

        float& volume() const { return Source->m_Volume; }
        float& pitch() const { return Source->m_Pitch; }
        float& spatialBlend() const { return Source->m_SpatialBlend; }
        bool& loop() const { return Source->m_Loop; }
        bool isPlaying() const { return Source->IsPlaying(); }
        bool isMusic() const { return ClipData.isMusic; }

        void PlayOneShot();
        void Play() const { Source->Play(); }
        void Stop() const { Source->Stop(); }
    };

    /// Takes the place of a row's setting for one call.
    using Override = std::optional<float>;

    std::vector<AudioClipData> m_AudioClips;

    static void PlayOneShot(std::string_view audioName, Override pitch = {}, Override volume = {},
                            Override spatialBlend = {});
    static void PlayOneShotDelayed(std::string audioName, float delay, Override pitch = {}, Override volume = {},
                                   Override spatialBlend = {});
    /// Leaves a clip that is playing as it is. Music stops the music before it.
    static void Play(std::string_view audioName, bool loop);
    static void PlayDelayed(std::string audioName, bool loop, float delay);
    static void Stop(std::string_view audioName);
    static void StopDelayed(std::string audioName, float delay);
    /// Lets a loop end with its current pass.
    static void StopOnEnd(std::string_view audioName);
    static bool IsPlaying(std::string_view audioName);

    /// Both begin off.
    static bool SoundOn();
    static void SetSoundOn(bool isOn);
    static bool MusicOn();
    /// Switching on starts the current music from its beginning.
    static void SetMusicOn(bool isOn);

    void Initialize();
    void ReplayMusic();
    void PauseAll(bool pause);
    void CallDelayed(Action callBack, float delay);

    void OnCreated() override;

private:
    void PlayAudioOneShot(std::string_view audioName, Override pitch, Override volume, Override spatialBlend);
    void PlayAudio(std::string_view audioName, bool loop);
    void StopAudio(std::string_view audioName);
    void StopAudioOnEnd(std::string_view audioName);
    bool IsAudioPlaying(std::string_view audioName);
    TimedSequence CallDelayedSequence(Action callBack, float delay);

    /// The source of a name, made at its first use and set back to its row's settings. Null for an unknown name, which
    /// is a fault of its caller and logged as an error, once for each name.
    AudioSourceData* TryGetAudioSource(std::string_view audioName);
    /// -1 for an unknown name.
    int GetClipIndex(std::string_view audioName) const;

    std::map<std::string, AudioSourceData, std::less<>> m_AudioSources;
    std::set<std::string, std::less<>> m_UnknownNames;  ///< Those that have been logged.
    AudioSourceData* m_PlayingMusic = nullptr;
    Ref<SceneObject> m_MusicRoot;
    Ref<SceneObject> m_SoundRoot;
};

}  // namespace Kestrune::Core
