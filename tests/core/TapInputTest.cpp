/*
 * Checks which object a tap on the screen is credited to. The fixture sets two boxes in line
 * before a camera, on different layers, and covers part of the screen with a panel that takes
 * touches. The tests post touches and run frames, and Recorder turns each OnTap into a name, so a
 * whole run can be compared as one list.
 */
#include "core/TapInput.h"

#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Rect.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 c_OnBoats{270, 480}, c_OnWater{20, 900}, c_OnPanel{20, 20};

struct Recorder : Kestrune::Core::TapInput {
    std::vector<std::string> taps;

    void OnTap(Ref<SceneObject> hit) override { taps.push_back(hit ? hit->Name() : "nothing"); }
};

struct Taps : testing::Test {
    Taps() {
        world.Make<Camera>();
        AddBoat("Near", 5, 0);
        AddBoat("Far", 9, 8);
        SceneObject& screen = world.Create("Screen");
        Canvas::AddOverlay(screen);
        screen.Add<Raycaster>();
        // The panel is 400 by 400 from the corner at the origin: {20, 20} lies in it, while
        // heights of 480 and 900 are past it.
        Rect::AddChild(screen, "Panel").Place({0, 0}, {0, 0}, {400, 400}).Object().Add<Image>().m_TakesTouches = true;
    }

    void AddBoat(std::string name, float distance, int layer) {
        SceneObject& boat = world.Create(std::move(name));
        boat.SetPosition(c_Forward * distance);
        boat.SetLayer(layer);
        boat.Add<BoxCollider>();
    }

    TestWorld world;
    Recorder& input = world.Make<Recorder>();
};

TEST_F(Taps, HitTheNearestObjectOfTheMaskInUseUnlessTheInterfaceIsInTheWay) {
    input.m_FocusLayer = {8};
    for (const Vec2 pixel : {c_OnBoats, c_OnPanel, c_OnWater}) world.Tap(pixel);
    input.SetFocusActive(true);
    world.Tap(c_OnBoats);
    // Four taps leave three entries: the panel swallows its tap without any call, while a tap on
    // water is reported with a null object. With the focus mask in use, the ray passes Near on
    // layer 0 and finds Far on layer 8.
    EXPECT_THAT(input.taps, ElementsAre("Near", "nothing", "Far"));
}

TEST_F(Taps, OnlyTheNewestFreeTouchCountsAndOnlyAsItBegins) {
    int finger = 0;
    for (const Vec2 pixel : {c_OnWater, c_OnBoats, c_OnPanel}) {
        // All three begin before the next frame. The panel takes finger 2, which leaves finger 1
        // as the newest free one, and finger 0 is passed over.
        world.GetInput().PostTouch({finger++, TouchPhase::Began, pixel});
    }
    world.RunFrames(3);

    input.SetEnabled(false);
    world.GetInput().PostTouch({finger, TouchPhase::Began, c_OnWater});
    world.RunFrames();
    input.SetEnabled(true);
    // The finger is still down but began while the input was disabled, so enabling it must not
    // produce a late tap.
    world.RunFrames();
    EXPECT_THAT(input.taps, ElementsAre("Near"));
}

}  // namespace
