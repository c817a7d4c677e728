/*
 * Sends timed vibration requests to a manager and compares what a recording motor has played with
 * the requests that kept enough distance from each other.
 */
#include "core/HapticManager.h"

#include <gmock/gmock.h>

#include "engine/haptics/HapticPlayer.h"
#include "support/TestWorld.h"

namespace {

using namespace Kestrune::Core;

struct Motor : HapticOutput {
    std::vector<HapticPreset> played;

    void Play(HapticPreset preset) override { played.push_back(preset); }
};

TEST(HapticManager, DropsWhatComesDueTooSoonAfterAnAcceptedRequest) {
    Motor motor;
    TestWorld world({.hapticOutput = &motor});
    // Made before there is a manager, so it plays nothing.
    HapticManager::SetVibration(Haptics::Failure, 0.5f);
    world.Make<HapticManager>();

    // LightImpact at 1 s shuts out the failures at 1 and 1.1 s, while SoftImpact at 1.15 s is far
    // enough off. Selection plays nothing on the motor but still blocks the failure 0.1 s later.
    const std::pair<Haptics, float> requests[] = {
        {Haptics::Failure, 0.1f},     {Haptics::LightImpact, 1}, {Haptics::Failure, 1},    {Haptics::Failure, 1.1f},
        {Haptics::SoftImpact, 1.15f}, {Haptics::Selection, 2},   {Haptics::Failure, 2.1f}, {Haptics::Success, 2.2f},
    };
    for (const auto& [type, delay] : requests) HapticManager::SetVibration(type, delay - 0.005f);
    world.Run(3);
    world.GetHaptics().SetEnabled(false);
    HapticManager::SetVibration(Haptics::Failure, 0);
    world.Run(1);

    EXPECT_THAT(motor.played,
                testing::ElementsAre(HapticPreset::LightImpact, HapticPreset::SoftImpact, HapticPreset::Success));
}

}  // namespace
