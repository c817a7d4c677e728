/*
 * Static calls forward to the single instance, which turns a name into an audio source and then
 * plays, stops or queries it. Sources are made on demand and kept under one of two root objects,
 * whose active state is the on/off switch for music or sound. One pointer remembers the current
 * music, so that new music can stop it and a switch of the music setting can replay it. Delayed
 * calls wait in a sequence and then go through the same static functions.
 */
#include "core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Kestrune::Core {

void AudioManager::AudioSourceData::PlayOneShot() {
    const double now = Source->GetWorld().Now();
    // After a one-shot at 1.00 s, one at 1.04 is dropped and one at 1.06 plays. A dropped one
    // leaves the time alone, so steady requests can't silence the clip for good.
    if (now - lastPlayTime <= timeIntervalLimit) return;
    lastPlayTime = now;
    Source->PlayOneShot();
}

void AudioManager::PlayOneShot(std::string_view audioName, Override pitch, Override volume, Override spatialBlend) {
    if (Instance()) Instance()->PlayAudioOneShot(audioName, pitch, volume, spatialBlend);
}

void AudioManager::PlayOneShotDelayed(std::string audioName, float delay, Override pitch, Override volume,
                                      Override spatialBlend) {
    // The lambda owns a copy of the name, which must outlive the caller's string, and the instance
    // is looked up again when the delay ends.
    if (Instance()) Instance()->CallDelayed([=] { PlayOneShot(audioName, pitch, volume, spatialBlend); }, delay);
}

void AudioManager::Play(std::string_view audioName, bool loop) { Instance()->PlayAudio(audioName, loop); }

void AudioManager::PlayDelayed(std::string audioName, bool loop, float delay) {
    if (Instance()) Instance()->CallDelayed([=] { Play(audioName, loop); }, delay);
}

void AudioManager::Stop(std::string_view audioName) { Instance()->StopAudio(audioName); }

void AudioManager::StopDelayed(std::string audioName, float delay) {
    if (Instance()) Instance()->CallDelayed([=] { Stop(audioName); }, delay);
}

void AudioManager::StopOnEnd(std::string_view audioName) { Instance()->StopAudioOnEnd(audioName); }

bool AudioManager::IsPlaying(std::string_view audioName) { return Instance()->IsAudioPlaying(audioName); }

bool AudioManager::SoundOn() { return Instance() && Instance()->m_SoundRoot->IsActive(); }

void AudioManager::SetSoundOn(bool isOn) {
    if (Instance()) Instance()->m_SoundRoot->SetActive(isOn);
}

bool AudioManager::MusicOn() { return Instance() && Instance()->m_MusicRoot->IsActive(); }

void AudioManager::SetMusicOn(bool isOn) {
    if (!Instance()) return;
    Instance()->m_MusicRoot->SetActive(isOn);
    Instance()->ReplayMusic();
}

void AudioManager::OnCreated() {
    // Initialize turns both roots off through static setters that do nothing while Instance() is
    // null, so the base class goes first.
    SingletonBehaviour::OnCreated();
    Initialize();
}

void AudioManager::Initialize() {
    m_MusicRoot = Object().AddChild("MusicRoot");
    m_SoundRoot = Object().AddChild("SoundRoot");
    SetSoundOn(false);
    SetMusicOn(false);
}

void AudioManager::ReplayMusic() {
    if (m_PlayingMusic) m_PlayingMusic->Play();
}

void AudioManager::PauseAll(bool pause) { GetWorld().GetAudio().SetPaused(pause); }

void AudioManager::CallDelayed(Action callBack, float delay) {
    StartSequence(CallDelayedSequence(std::move(callBack), delay));
}

// The callback is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference could dangle.
TimedSequence AudioManager::CallDelayedSequence(Action callBack, float delay) {
    co_await Seconds(delay);
    Invoke(callBack);
}

void AudioManager::PlayAudioOneShot(std::string_view audioName, Override pitch, Override volume,
                                    Override spatialBlend) {
    AudioSourceData* source = TryGetAudioSource(audioName);
    if (!source) return;
    // Overrides are written after the lookup, which has just put the row's own settings back.
    if (pitch) source->pitch() = *pitch;
    if (volume) source->volume() = *volume;
    if (spatialBlend) source->spatialBlend() = *spatialBlend;
    source->PlayOneShot();
}

void AudioManager::PlayAudio(std::string_view audioName, bool loop) {
    AudioSourceData* source = TryGetAudioSource(audioName);
    // Leaving here also keeps the loop setting of a clip that is already playing, and keeps
    // current music from being stopped and restarted.
    if (!source || source->isPlaying()) return;
    if (source->isMusic()) {
        if (m_PlayingMusic) m_PlayingMusic->Stop();
        m_PlayingMusic = source;
    }
    source->loop() = loop;
    source->Play();
}

void AudioManager::StopAudio(std::string_view audioName) {
    AudioSourceData* source = TryGetAudioSource(audioName);
    if (!source) return;
    source->Stop();
    // Forgotten, so that ReplayMusic doesn't bring stopped music back.
    if (source == m_PlayingMusic) m_PlayingMusic = nullptr;
}

void AudioManager::StopAudioOnEnd(std::string_view audioName) {
    AudioSourceData* source = TryGetAudioSource(audioName);
    if (!source) return;
    source->loop() = false;
    // The last pass may still be sounding, but ReplayMusic will no longer start it again.
    if (source == m_PlayingMusic) m_PlayingMusic = nullptr;
}

bool AudioManager::IsAudioPlaying(std::string_view audioName) {
    const AudioSourceData* source = TryGetAudioSource(audioName);
    return source && source->isPlaying();
}

AudioManager::AudioSourceData* AudioManager::TryGetAudioSource(std::string_view audioName) {
    auto entry = m_AudioSources.find(audioName);
    if (entry == m_AudioSources.end()) {
        const int index = GetClipIndex(audioName);
        if (index < 0) {
            // The insertion succeeds only the first time, which limits the log to one error for
            // each name.
            if (m_UnknownNames.emplace(audioName).second) Log::Error("No sound is named \"{}\"", audioName);
            return nullptr;
        }
        const AudioClipData& row = m_AudioClips[index];
        SceneObject& object = (row.isMusic ? m_MusicRoot : m_SoundRoot)->AddChild(fmt::format("AudioSource_{}", index));
        // The row is copied, so later edits to the table don't reach a source that exists. Map
        // entries don't move when others are added, which keeps m_PlayingMusic valid.
        entry = m_AudioSources.emplace(audioName, AudioSourceData{object.Add<AudioSource>(), row}).first;
    }
    AudioSourceData& source = entry->second;
    // This runs on every lookup, even for IsPlaying, so an override lasts until the name is next
    // used. Looping is not reset here; PlayAudio sets it.
    source.Source->m_Clip = source.ClipData.Clip;
    source.volume() = source.ClipData.Volume;
    source.pitch() = source.ClipData.Pitch;
    source.spatialBlend() = source.ClipData.SpatialBlend;
    return &source;
}

int AudioManager::GetClipIndex(std::string_view audioName) const {
    // If two rows share a name, the first one is used.
    const auto row = std::ranges::find(m_AudioClips, audioName, &AudioClipData::Name);
    return row == m_AudioClips.end() ? -1 : static_cast<int>(row - m_AudioClips.begin());
}

}  // namespace Kestrune::Core
