/*
 * Drives the controls in a small test world and checks the positions, events and component states
 * that result. The tests of dragged objects take their touch points from PixelOf, so that a press
 * lands on the box wherever the camera shows it, and Drag then plays a press, a move and a
 * release. The projectile and ragdoll tests call their components directly instead of posting
 * touches.
 */
#include <gmock/gmock.h>

#include "controls/DragAndDrop.h"
#include "controls/DrawProjectile.h"
#include "controls/HoldAndDrag.h"
#include "controls/RagdollController.h"
#include "controls/SlideController.h"
#include "core/PoolScript.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre;

/// A camera at the origin that looks along +z, and a box in front of it that the pointer can press.
class ControlsTest : public testing::Test {
protected:
    template <class T>
    T& MakeBox(Vec3 position) {
        T& control = world.Make<T>();
        control.Object().SetPosition(position);
        // The template keyword is needed because the type of control depends on T.
        control.Object().template Add<BoxCollider>();
        return control;
    }
    Vec2 PixelOf(const SceneObject& object) const { return Vec2(camera.WorldToScreenPoint(object.Position())); }
    /// Presses at `from`, drags to `to`, and lets go there.
    void Drag(Vec2 from, Vec2 to) {
        for (const Touch touch : {Touch{0, TouchPhase::Began, from}, Touch{0, TouchPhase::Moved, to}}) {
            world.GetInput().PostTouch(touch);
            // Two frames for each touch, so that a control also sees one in which the pointer is
            // down but has not moved.
            world.RunFrames(2);
        }
        world.GetInput().PostTouch({0, TouchPhase::Ended, to});
        world.RunFrames();
    }

    TestWorld world;
    // Declared after world, since members are initialised in that order and this one needs it.
    Camera& camera = world.Create("Camera").Add<Camera>();
};

TEST_F(ControlsTest, ADraggedObjectKeepsItsGripAndItsDepth) {
    auto& dragged = MakeBox<DragAndDrop>({1, 0.5f, 12});
    world.RunFrames();
    const Vec2 start = PixelOf(dragged.Object());
    const Vec2 grip{12, -9};
    // The press is off centre on purpose: an object that snapped to the pointer would end at start
    // + (102, 131) instead of start + (90, 140).
    Drag(start + grip, start + grip + Vec2(90, 140));
    EXPECT_THAT(PixelOf(dragged.Object()), IsWithin(start + Vec2(90, 140), 0.5f));
    EXPECT_FLOAT_EQ(dragged.Object().Position().z, 12);
}

TEST_F(ControlsTest, AHeldObjectGlidesHomeOnlyOnceItHasBeenLetGo) {
    const Vec3 home{0, -1, 10};
    auto& held = MakeBox<HoldAndDrag>(home);
    held.m_ReturnInitialPos = true;
    world.RunFrames();
    held.Object().SetPosition(home + Vec3(1, 0, 0));
    world.RunFrames(20);
    EXPECT_THAT(held.Object().Position(), IsNear(home + Vec3(1, 0, 0))) << "It starts as held.";

    // Put back by hand, so that the drag sets out from home and its length can be compared later.
    held.Object().SetPosition(home);
    world.RunFrames();
    Drag(PixelOf(held.Object()), PixelOf(held.Object()) + Vec2(0, 200));
    const float away = glm::distance(held.Object().Position(), home);
    EXPECT_GT(away, 1);
    EXPECT_FLOAT_EQ(held.Object().Position().z, home.z);
    world.RunFrames();
    EXPECT_NEAR(glm::distance(held.Object().Position(), home), away * 0.9f, 0.01f) << "a tenth of the way a frame";
    // With 0.9 of the distance left after each frame, 200 frames leave less than a billionth of
    // it.
    world.RunFrames(200);
    EXPECT_THAT(held.Object().Position(), IsNear(home));
    // The same drag must reach the same distance; a glide that went on during it would cut it
    // short.
    Drag(PixelOf(held.Object()), PixelOf(held.Object()) + Vec2(0, 200));
    EXPECT_NEAR(glm::distance(held.Object().Position(), home), away, 0.01f) << "held again from the press on";

    world.RunFrames(200);
    held.m_CanTranslate = false;
    Drag(PixelOf(held.Object()), PixelOf(held.Object()) + Vec2(0, 200));
    EXPECT_THAT(held.Object().Position(), IsNear(home));
}

TEST_F(ControlsTest, ASlideCountsInScreenWidthsOnBothAxes) {
    world.Make<SlideController>();
    std::vector<std::string> heard;
    SlideController::OnStartTouch.Subscribe([&] { heard.push_back("start"); });
    SlideController::OnSlide.Subscribe([&](Vec2 way) { heard.push_back(fmt::format("{:.2f} {:.2f}", way.x, way.y)); });
    SlideController::OnFinishTouch.Subscribe([&] { heard.push_back("finish"); });

    Drag({0, 0}, {270, 960});
    // Both axes are divided by the same 180 pixels: 270 / 180 = 1.5 and 960 / 180 = 5.33. The
    // repeated value comes from the second frame after the move, so a slide is measured from the
    // press and not from the last frame.
    EXPECT_THAT(heard, ElementsAre("start", "0.00 0.00", "1.50 5.33", "1.50 5.33", "finish"));
}

TEST_F(ControlsTest, AProjectileLineStopsShortOfItsDistanceAndMarksWhatItIsAimedAt) {
    PoolScript& pools = world.Make<PoolScript>();
    pools.AddObjectToPool(Template("HitIndicator", [](SceneObject&) {}), 1);
    auto& preview = world.Make<DrawProjectile>();
    preview.m_Line = preview.Object().Add<LineRenderer>();
    preview.m_LineSegment = 4;
    world.Create("Wall").Add<BoxCollider>().Object().SetPosition({0, 0, 5});
    world.RunFrames();

    const Vec3 throwVelocity{0, 0.1f, 2};
    preview.DrawLine(throwVelocity, 9.8f, c_Zero);
    ASSERT_EQ(preview.m_Line->m_Points.size(), 4u);
    // The four points lie at 0, 2.5, 5 and 7.5 s. At 7.5 s a speed of 2 gives z = 15, and y is 0.1
    // * 7.5 less 4.9 * 7.5 squared.
    EXPECT_THAT(preview.m_Line->m_Points.back(), IsNear(Vec3(0, 0.75f - 4.9f * 56.25f, 15)));
    EXPECT_THAT(preview.m_Line->m_Points[1],
                IsNear(DrawProjectile::CalculatePosInTime(throwVelocity, -9.8f, 2.5f, c_Zero)));
    ASSERT_TRUE(preview.m_Indicator);
    const Ref<SceneObject> indicator = preview.m_Indicator;
    // The aim climbs 0.1 for every 2 forward, so at the wall's near face, z = 4.5, it is 0.225
    // high. The falling arc would be more than 24 below the origin by then.
    EXPECT_THAT(indicator->Position(), IsNear(Vec3(0, 0.225f, 4.5f))) << "where the straight aim meets the wall";

    // The next aim points straight up and misses the wall, so only m_RopeHit keeps the indicator
    // out.
    preview.m_RopeHit = true;
    preview.DrawLine({0, 1, 0}, 9.8f, c_Zero);
    EXPECT_EQ(preview.m_Line->m_Points.size(), 4u) << "drawn over, not added to";
    EXPECT_EQ(preview.m_Indicator, indicator);
    preview.m_RopeHit = false;
    preview.DrawLine({0, 1, 0}, 9.8f, c_Zero);
    EXPECT_FALSE(preview.m_Indicator);
    EXPECT_FALSE(indicator->IsActive()) << "back in its pool";

    // Aims at the wall again, so that ResetLine has an indicator to take away.
    preview.DrawLine({0, 0, 1}, 0, c_Zero);
    preview.ResetLine();
    EXPECT_THAT(preview.m_Line->m_Points, ElementsAre(c_Zero, c_Zero, c_Zero, c_Zero));
    EXPECT_FALSE(preview.m_Indicator);
}

TEST_F(ControlsTest, ARagdollTakesOverFromTheAnimatorAndGivesItBack) {
    SceneObject& figure = world.Create("Figure");
    auto& outer = figure.AddChild("Outline").Add<BoxCollider>();
    SceneObject& body = figure.AddChild("Body");
    auto& animator = body.Add<Animator>();
    auto& trunk = body.Add<BoxCollider>();
    auto& limb = body.AddChild("Arm").Add<BoxCollider>();
    auto& limbBody = limb.Object().Add<RigidBody>();
    auto& ragdoll = body.Add<RagdollController>();
    ragdoll.m_ParentCollider = trunk;
    world.RunFrames();

    const auto status = [&] {
        return fmt::format("animator {} trunk {} limb {} kinematic {} outline {}", animator.IsEnabled(),
                           trunk.IsEnabled(), limb.IsEnabled(), limbBody.m_IsKinematic, outer.IsEnabled());
    };
    EXPECT_EQ(status(), "animator true trunk false limb false kinematic true outline true");
    ragdoll.EnableRagdoll(true);
    EXPECT_EQ(status(), "animator false trunk true limb true kinematic false outline true")
        << "A parent collider among the limbs ends as a limb.";

    // The outline stands beside the body and not under it, so it is not among the limbs and, as
    // the parent collider, stays off while the figure is limp.
    ragdoll.m_ParentCollider = outer;
    ragdoll.EnableRagdoll(false);
    ragdoll.EnableRagdoll(true);
    EXPECT_EQ(status(), "animator false trunk true limb true kinematic false outline false");

    auto& crate = world.Create("Crate").Add<RagdollController>();
    auto& crateBody = crate.Object().Add<RigidBody>();
    world.RunFrames();
    crate.EnableRagdoll(true);
    EXPECT_FALSE(crateBody.m_IsKinematic) << "A figure with no animator goes limp too.";
}

}  // namespace
