#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace {

constexpr float c_Finger = 44;  ///< Pixels at 540x960, the least a button takes touches across, either way.

/// The pixels of the straight run through `pixel`, along `step`, where a touch reaches that button.
float RunThrough(const Interface& interface, const Button& button, Vec2 pixel, Vec2 step) {
    const auto reaches = [&](Vec2 at) {
        const Ref<Graphic> hit = interface.Raycast(at);
        return hit && hit->Object().GetInAncestors<Button>().Get() == &button;
    };
    float run = 1;
    for (const float side : {-1.f, 1.f}) {
        for (Vec2 at = pixel + side * step; reaches(at) && run < 4 * c_Finger; at += side * step) ++run;
    }
    return run;
}

/// Each button that a touch reaches now, but whose touch area is narrower or lower than a finger.
std::vector<std::string> SmallButtons(const Driver& game) {
    const Interface& interface = game.GetWorld().GetInterface();
    std::vector<std::string> small;
    for (const auto& [button, pixel] : interface.ReachableButtons()) {
        const float across = RunThrough(interface, *button, pixel, {1, 0});
        const float down = RunThrough(interface, *button, pixel, {0, 1});
        if (std::min(across, down) < c_Finger) {
            small.push_back(fmt::format("{} {:.0f}x{:.0f}", button->Object().Name(), across, down));
        }
    }
    return small;
}

TEST(TouchSize, EveryButtonOfTheLargestLevelAndTheMenuTakesAFinger) {
    Driver game({.level = 100});
    game.Wait(3);
    EXPECT_THAT(SmallButtons(game), testing::IsEmpty()) << "boss offer";
    game.Press("boss-accept");
    game.Wait(2);
    EXPECT_THAT(game.State().buttons, testing::IsSupersetOf({"slot-offer", "coins-offer", "passengers-offer"}));
    EXPECT_THAT(SmallButtons(game), testing::IsEmpty()) << "gameplay";
    game.Press("home");
    game.Wait(2);
    EXPECT_THAT(SmallButtons(game), testing::IsEmpty()) << "main menu";
}

}  // namespace
