#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays a clip, but only when told to and only while it is running: deactivating it stops all that it plays.
class AudioSource : public Component {
public:
    AudioClip m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;         ///< 2 is an octave up, and twice as fast.
    float m_SpatialBlend = 0;  ///< At 0 the source's place doesn't matter; at 1 it is heard from there.
    bool m_Loop = false;

    /// From the beginning. What plays follows later changes of the settings.
    void Play();
    /// Over whatever is playing, once, with the settings as they are now.
    void PlayOneShot();
    /// One-shots too.
    void Stop();
    /// One-shots count. Measured in game time, whether or not anything can be heard.
    bool IsPlaying() const;

    void OnDisabled() override { Stop(); }
};
