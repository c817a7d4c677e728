/*
 * Times each playing clip by the frame time and mirrors it to the output. Start adds a voice, Step
 * moves it on and drops it at its end, and Stop removes it early. Without an output the same list
 * is kept, so IsPlaying answers alike.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

Audio::~Audio() {
    if (!m_Output) return;
    for (const Voice& voice : m_Voices) m_Output->Stop(voice.id);
    // The output is not owned here and may outlive this object, so it is not left paused.
    m_Output->SetPaused(false);
}

void Audio::SetPaused(bool isPaused) {
    m_IsPaused = isPaused;
    if (m_Output) m_Output->SetPaused(IsHeld());
}

void Audio::SetFocus(bool hasFocus) {
    m_HasFocus = hasFocus;
    if (m_Output) m_Output->SetPaused(IsHeld());
}

void Audio::Step(float frameTime) {
    // Positions stand still too, so a held voice still counts as playing.
    if (IsHeld()) return;
    for (Voice& voice : m_Voices) {
        if (voice.playback == Playback::Steered) Steer(voice);
        voice.position += frameTime * voice.settings.pitch;
        // In a clip of 2 s, 2.1 wraps to 0.1. A clip of no length gives NaN, which the negated
        // test below drops.
        if (voice.settings.loop) voice.position = std::fmod(voice.position, voice.duration);
    }
    // The output keeps its own time and is left to finish these: stopping them would clip their tails.
    std::erase_if(m_Voices, [](const Voice& voice) { return !(voice.position < voice.duration); });
}

void Audio::Start(const AudioSource& source, Playback playback) {
    const auto waveform = source.m_Clip.GetWaveform();
    if (!waveform) return;
    Voice voice{source, playback, SettingsOf(source, playback), waveform->Duration()};
    if (m_Output) voice.id = m_Output->Start(waveform, voice.settings);
    m_Voices.push_back(voice);
}

void Audio::Stop(const AudioSource& source) {
    std::erase_if(m_Voices, [&](const Voice& voice) {
        if (voice.source.Get() != &source) return false;
        if (m_Output) m_Output->Stop(voice.id);
        return true;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(m_Voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

VoiceSettings Audio::SettingsOf(const AudioSource& source, Playback playback) const {
    // One-shots never loop, and as Step does not steer them they keep the settings from their
    // start.
    VoiceSettings settings{source.m_Volume, source.m_Pitch, 0, source.m_Loop && playback == Playback::Steered};
    if (m_Listener && source.m_SpatialBlend > 0) {
        const Vec3 offset = source.Object().Position() - m_Listener->Position();
        // At distance 4 and blend 0.5 the gain is multiplied by 0.625, halfway from 1 to 1/4;
        // within distance 1 it is not lowered.
        settings.gain *= Lerp(1.f, 1 / std::max(1.f, glm::length(offset)), source.m_SpatialBlend);
        settings.pan = glm::dot(NormalizedOrZero(offset), m_Listener->Right()) * source.m_SpatialBlend;
    }
    return settings;
}

void Audio::Steer(Voice& voice) {
    const VoiceSettings settings = SettingsOf(*voice.source, voice.playback);
    if (m_Output && settings != voice.settings) m_Output->Change(voice.id, settings);
    voice.settings = settings;
}
