/*
 * Drives the tutorial overlay and the tutorial panel through simulated time, checking where their
 * hand and circle stand, how opaque and large they are, and when they hide. The overlay tests call
 * TutorialManager directly, while the panel tests also post touches to hold the hint back. World
 * positions are turned into pixels with the fixture's camera, so they can be compared with the
 * hand's position on screen.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "scenes/overlays/Overlays.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"
#include "widgets/tutorial/TutorialManager.h"
#include "widgets/tutorial/TutorialPanel.h"

namespace {

// Each member is initialised from the ones above it, so their order matters: the hand comes from
// the tutorial, and both need the world.
struct TutorialHintsTest : testing::Test {
    TestWorld world;
    Camera& camera = world.Make<Camera>();
    TutorialManager& tutorial = AddTutorialOverlay(world.Create("Scene"));
    SceneObject& hand = tutorial.m_Hand->Object();

    float Opacity() const { return tutorial.m_HandAlpha->m_Alpha; }
    Vec2 PixelOf(Vec3 point) const { return camera.WorldToScreenPoint(point); }
};

TEST_F(TutorialHintsTest, ADragFadesInPressesMovesLiftsAndHides) {
    tutorial.HandDrag({100, 100, 0}, {0.5f, 0.5f, 0}, SpaceType::Screen, SpaceType::Viewport, 1, 2, 1, 1, false, 1);
    const struct {
        float time, opacity, scale;
        // The moments mostly fall midway through a phase. At 3.5 s the scale is halfway from 1.2
        // to 1, and at 5 s the hand is halfway from (100, 100) to (270, 480), which is (185, 290).
        // The end point is the viewport's centre in pixels.
        Vec2 pixel;
    } timeline[] = {{1.5f, 0.5f, 1.2f, {100, 100}}, {3.5f, 1, 1.1f, {100, 100}},    {5, 1, 1, {185, 290}},
                    {7.5f, 1, 1.2f, {270, 480}},    {8.5f, 0.5f, 1.2f, {270, 480}}, {9.5f, 0, 1.2f, {270, 480}}};
    for (const auto& moment : timeline) {
        SCOPED_TRACE(moment.time);
        world.RunUntil([&] { return world.Now() >= moment.time; });
        EXPECT_TRUE(hand.IsActive());
        EXPECT_NEAR(Opacity(), moment.opacity, 0.06);
        EXPECT_NEAR(hand.LocalScale().x, moment.scale, 0.02);
        EXPECT_THAT(Vec2(hand.Position()), IsWithin(moment.pixel, 10));
    }
    // At 9.5 s the hand was already transparent but still active; it is switched off only now.
    world.Run(0.7f);
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(TutorialHintsTest, ATapReplacesADragAndRepeatsWhereItsTargetStoodUntilStopped) {
    tutorial.HandDrag({0, 0, 0}, {9, 9, 0}, SpaceType::Screen, SpaceType::Screen, 0, 0.5f, 0.25f, 0.25f, true, 0.15f);
    tutorial.ShowText("Tap a boat");
    world.Run(0.8f);
    // Taken before the camera moves, because a tap on a world point converts that point once, when
    // it is called, and keeps the pixel.
    const Vec2 target = PixelOf({1, 2, 10});
    tutorial.HandTap({1, 2, 10}, SpaceType::World, 0, 0.25f, 0.25f, true, 0.15f);
    camera.Object().SetPosition({5, 0, 0});
    EXPECT_EQ(Opacity(), 0);
    // Each round waits for the hand to press at full opacity and then to vanish, so three rounds
    // show that the tap repeats. It fades out 30 pixels right of and 60 below the target.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(world.RunUntil([&] { return hand.LocalScale().x == 1 && Opacity() == 1; }));
        EXPECT_THAT(Vec2(hand.Position()), IsNear(target));
        ASSERT_TRUE(world.RunUntil([&] { return Opacity() == 0; }));
        EXPECT_THAT(Vec2(hand.Position()), IsNear(target + Vec2(30, -60)));
    }
    tutorial.StopAll();
    EXPECT_FALSE(hand.IsActive());
    EXPECT_FALSE(tutorial.m_Text->Object().IsActive());
}

TEST_F(TutorialHintsTest, ATapOnAnObjectFollowsItAndOutlivesIt) {
    SceneObject& boat = world.Create("Boat");
    boat.SetPosition({0, 0, 10});
    // Given an object instead of a point, the tap reads its position again as it goes, so the hand
    // must move along with the boat.
    tutorial.HandTap(boat, 0, 0.25f, 0.25f, true, 0.15f);
    world.Run(0.1f);
    boat.SetPosition({2, 0, 10});
    world.Run(0.3f);
    EXPECT_THAT(Vec2(hand.Position()), IsNear(PixelOf({2, 0, 10})));
    boat.DestroyNow();
    // The hint keeps repeating after its target is destroyed.
    world.Run(3);
    EXPECT_TRUE(hand.IsActive());
}

TEST_F(TutorialHintsTest, TheCircleClosesInAndStaysUnlessItHasADuration) {
    const SceneObject& circle = tutorial.m_Circle->Object();
    // The final 0 means no end: the circle closes in to scale 1 and stays. StopHand must not
    // affect it.
    tutorial.Circle({50, 60, 0}, SpaceType::Screen, 0, 0.3f, 0.3f, 0);
    tutorial.StopHand();
    world.Run(5);
    EXPECT_TRUE(circle.IsActive());
    EXPECT_EQ(circle.LocalScale().x, 1);
    EXPECT_THAT(circle.Position(), IsNear(Vec3(50, 60, 0)));

    tutorial.Circle({50, 60, 0}, SpaceType::Screen, 0, 0.3f, 0.3f, 1);
    // Closing in takes 0.3 s and the stay 1 s, so the checks at 1.2 s and 1.4 s stand on either
    // side of the end. Once hidden, the circle is back at its starting scale of 10.
    world.Run(1.2f);
    EXPECT_TRUE(circle.IsActive());
    world.Run(0.2f);
    EXPECT_FALSE(circle.IsActive());
    EXPECT_EQ(circle.LocalScale().x, 10);
}

TEST_F(TutorialHintsTest, ThePanelHoldsOffUnderAFingerAndResumesUnseen) {
    TutorialPanel& panel = AddTutorialPanel(world.Create("Scene"));
    const SceneObject& panelHand = panel.m_Hand->Object();
    const auto holdFor = [&](float seconds) {
        world.GetInput().PostTouch({0, TouchPhase::Began});
        world.Run(seconds);
        EXPECT_FALSE(panelHand.IsActiveInScene());
        world.GetInput().PostTouch({0, TouchPhase::Ended});
    };
    EXPECT_FALSE(panel.Object().IsActive());
    panel.StartTutorial({-1, 0, 10}, {1, 0, 10});
    EXPECT_FALSE(panelHand.IsActiveInScene()) << "The hint begins in the next frame.";
    world.RunFrames();
    EXPECT_TRUE(panelHand.IsActiveInScene());
    world.Run(1.12f);
    EXPECT_TRUE(panelHand.IsActiveInScene());
    EXPECT_NEAR(panelHand.Position().x, 270, 10);

    holdFor(5);
    // The hand has not moved during the five seconds of touch: it is still at the middle of the
    // 540 pixel wide screen.
    EXPECT_NEAR(panelHand.Position().x, 270, 10);
    const double released = world.Now();
    ASSERT_TRUE(world.RunUntil([&] { return panelHand.IsActive(); }));
    // The interrupted round runs out unseen, so the hand returns only after about 1.43 s, and at
    // the start point instead of where it was stopped.
    EXPECT_NEAR(world.Now() - released, 0.5 + 0.3 + 1.0 / 3 + 0.3, 0.08);
    EXPECT_THAT(Vec2(panelHand.Position()), IsNear(PixelOf({-1, 0, 10})));
}

TEST_F(TutorialHintsTest, ThePanelsPauseBetweenPhasesWaitsOutOnlyItsUntouchedTime) {
    TutorialPanel& panel = AddTutorialPanel(world.Create("Scene"));
    const SceneObject& panelHand = panel.m_Hand->Object();
    const float startPixel = PixelOf({-1, 0, 10}).x;
    // Touches the screen during the pause before the hand moves, then measures the time from
    // release until the hand is more than a pixel past its start. Every call starts the hint anew,
    // so the touch always falls at the same point of the pause.
    const auto secondsToTheMove = [&](float held) {
        panel.StartTutorial({-1, 0, 10}, {1, 0, 10});
        world.Run(1.0f / 3 + 0.1f);
        world.GetInput().PostTouch({0, TouchPhase::Began});
        world.Run(held);
        world.GetInput().PostTouch({0, TouchPhase::Ended});
        const double released = world.Now();
        EXPECT_TRUE(world.RunUntil([&] { return panelHand.Position().x > startPixel + 1; }));
        return world.Now() - released;
    };
    const double untouched = secondsToTheMove(0);
    // Some of the pause must be left when the touch comes, or the comparison below would prove
    // nothing.
    EXPECT_GT(untouched, 0.15);
    EXPECT_NEAR(secondsToTheMove(5), untouched, 0.02);
}

}  // namespace
