/*
 * Checks a camera's conversions between world, viewport and screen, its choice as the main camera
 * and its obedience to virtual cameras. The conversions are tested against positions worked out by
 * hand and then against each other, so that picking and drawing can't drift apart. The fixture's
 * screen is half as wide as it is high and the field of view is 90 degrees, so at depth d the view
 * reaches d upwards and d / 2 sideways.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/VirtualCamera.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct CameraTest : testing::Test {
    TestWorld world{{.screenSize = {500, 1000}}};
    Camera& camera = world.Make<Camera>([](Camera& made) { made.m_FieldOfView = 90; });
};

TEST_F(CameraTest, LookingDownPutsForwardAtTheTopAndRightAtTheRight) {
    camera.Object().SetPosition({0, 10, 0});
    camera.Object().SetRotation(Euler(90, 0, 0));
    // Seen from 10 above, the view reaches 10 up and 5 to the right, so this point falls in the
    // top right corner. The third component is the depth in world units.
    EXPECT_THAT(camera.WorldToScreenPoint({5, 0, 10}), IsWithin(Vec3(500, 1000, 10), 0.01f));
    // 2.5 to the left is half of the 5 that the view reaches: 0.5 - 0.25 = 0.25.
    EXPECT_THAT(camera.WorldToViewportPoint({-2.5f, 0, 0}), IsNear(Vec3(0.25f, 0.5f, 10)));
}

TEST_F(CameraTest, ConversionsRaysAndDrawingAgree) {
    camera.Object().SetPosition({3, 20, -8});
    camera.Object().SetRotation(Euler(60, 15, 5));
    camera.m_FitAspect = 0.75f;
    const Vec3 point{4, 1, 2};
    for (const bool isOrthographic : {false, true}) {
        camera.m_IsOrthographic = isOrthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // The way back works only because the screen point carries its depth.
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));

        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));

        const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is brought to the viewport's 0 to 1 before comparing.
        // This ties the matrix used for drawing to the conversions used for picking.
        EXPECT_THAT(Vec2(clip) / clip.w * 0.5f + 0.5f, IsNear(Vec2(camera.ScreenToViewportPoint(screen))));
    }
}

TEST_F(CameraTest, FittedViewKeepsItsWidthOnTallScreensAndItsHeightOnWideOnes) {
    camera.m_FitAspect = 0.5f;
    // Has no lens settings of its own here, so it can match only by taking them from the other
    // camera.
    Camera& overlay = world.Make<Camera>([&](Camera& made) { made.m_LensSource = camera; });
    const std::pair<Int2, Vec3> corners[] = {
        {{500, 1000}, {0.5f, 1, 1}}, {{500, 2000}, {0.5f, 2, 1}}, {{2000, 1000}, {2, 1, 1}}};
    for (const auto& [screen, corner] : corners) {
        world.SetScreenSize(screen);
        EXPECT_THAT(camera.ViewportToWorldPoint(c_One), IsNear(corner));
        EXPECT_THAT(overlay.ViewportToWorldPoint(c_One), IsNear(corner));
    }
}

TEST_F(CameraTest, MainIsARunningCameraThatDrawsToTheScreen) {
    world.Make<Camera>([](Camera& made) { made.m_Target = std::make_shared<RenderTarget>(); });
    world.Make<Camera>([](Camera& made) { made.m_IsMain = false; });
    EXPECT_EQ(Camera::Main(world).Get(), &camera);
    // The other two don't qualify, one for its target and one for its flag, so no main camera is
    // left.
    camera.SetEnabled(false);
    EXPECT_FALSE(Camera::Main(world));
}

TEST_F(CameraTest, GoesToTheVirtualCameraOfHighestPriority) {
    SceneObject& runner = world.Create("Runner");
    runner.SetPosition({7, 0, 0});
    auto& fixed = world.Make<VirtualCamera>([](VirtualCamera& made) { made.m_Priority = 11; });
    auto& following = world.Make<VirtualCamera>([&](VirtualCamera& made) { made.m_Follow = runner; });
    fixed.Object().SetPosition({0, 5, 0});
    world.Run(4);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(0, 5, 0)));

    // Raised while running, so the choice must be made anew and not just when a virtual camera
    // appears.
    following.m_Priority = 12;
    world.Run(4);
    EXPECT_THAT(camera.Object().Position(), IsNear(Vec3(7, 0, 0) + following.m_FollowOffset));
}

}  // namespace
