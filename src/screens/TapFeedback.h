#pragma once

#include "core/AudioManager.h"
#include "core/HapticManager.h"

/// What the player feels and hears on tapping a button.
namespace TapFeedback {

inline void Soft() { Kestrune::Core::HapticManager::SetVibration(Kestrune::Core::Haptics::SoftImpact); }
inline void Firm() { Kestrune::Core::HapticManager::SetVibration(Kestrune::Core::Haptics::MediumImpact); }
inline void Click() { Kestrune::Core::AudioManager::PlayOneShot("ButtonTap"); }

}  // namespace TapFeedback
