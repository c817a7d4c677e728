/*
 * Passes requests on to the world's audio. Play first stops all the source's voices, one-shots
 * included, while PlayOneShot adds to them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"

void AudioSource::Play() {
    Stop();
    if (IsRunning()) GetWorld().GetAudio().Start(*this, Audio::Playback::Steered);
}

void AudioSource::PlayOneShot() {
    if (IsRunning()) GetWorld().GetAudio().Start(*this, Audio::Playback::OneShot);
}

void AudioSource::Stop() { GetWorld().GetAudio().Stop(*this); }

bool AudioSource::IsPlaying() const { return GetWorld().GetAudio().IsPlaying(*this); }
