/*
 * Plays each requested haptic after its delay, unless it comes due too soon after the last
 * accepted one. Every request waits in a sequence of its own, so requests compete in the order
 * they come due, not the order they were made.
 */
#include "core/HapticManager.h"

#include <optional>

#include "engine/base/Application.h"
#include "engine/haptics/HapticPlayer.h"
#include "engine/scene/World.h"

namespace Kestrune::Core {
namespace {

std::optional<HapticPreset> PresetFor(Haptics hapticType) {
    constexpr bool isAndroid = Application::c_Platform == Application::Platform::Android;
    switch (hapticType) {
        case Haptics::Success: return HapticPreset::Success;
        case Haptics::Warning: return HapticPreset::Warning;
        case Haptics::Failure: return HapticPreset::Failure;
        case Haptics::LightImpact: return HapticPreset::LightImpact;
        case Haptics::MediumImpact: return HapticPreset::MediumImpact;
        case Haptics::HeavyImpact: return HapticPreset::HeavyImpact;
        case Haptics::RigidImpact: return isAndroid ? HapticPreset::MediumImpact : HapticPreset::RigidImpact;
        case Haptics::SoftImpact: return HapticPreset::SoftImpact;
        // Selection and None end up here and play nothing.
        default: return {};
    }
}

}  // namespace

void HapticManager::SetVibration(Haptics hapticType, float delay) {
    if (Instance()) Instance()->SetVibrationSequence(hapticType, delay);
}

void HapticManager::SetVibrationSequence(Haptics hapticType, float delay) {
    StartSequence(PlayHaptic(hapticType, delay));
}

TimedSequence HapticManager::PlayHaptic(Haptics hapticType, float delay) {
    co_await Seconds(delay);
    // Frame times are floats, so frames that make up the interval exactly may add up to a hair less.
    constexpr double c_Rounding = 1e-6;
    // With the last request accepted at 1.00 s, one due at 1.10 is dropped, while one at 1.1499999
    // counts as 1.15 and passes.
    if (Now() + c_Rounding < *s_InitialTime + s_HapticInterval) co_return;
    *s_InitialTime = Now();
    // The time is already stored, so an accepted request without a preset still holds back those
    // that follow.
    if (const auto preset = PresetFor(hapticType)) GetWorld().GetHaptics().Play(*preset);
}

}  // namespace Kestrune::Core
