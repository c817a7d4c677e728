/*
 * Checks how CameraController moves its camera, fades an overlay and takes its place from a rig of
 * virtual cameras, by running the world for set times and reading the state in between. The
 * overlay controller is made first and starts inactive, because the main controller is handed a
 * reference to it during its own setup. Calls set a goal, and Run brings the camera or the fade
 * there.
 */
#include "core/camera/CameraController.h"

#include "core/camera/CameraManager.h"
#include "core/camera/OverlayCameraController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/graphics/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct Cameras : testing::Test {
    TestWorld world;
    OverlayCameraController& overlay = world.Make<OverlayCameraController>([](OverlayCameraController& view) {
        view.m_OverlayGroup = view.Object().Add<CanvasGroup>();
        view.Object().SetActive(false);
    });
    CameraController& controller = world.Make<CameraController>([this](CameraController& main) {
        auto& camera = main.Object().Add<Camera>();
        camera.m_CullingMask = {0, 8};
        camera.m_OrthographicSize = 9;
        main.m_EqualWidth = true;
        main.m_Outliner = main.Object().Add<OutlineEffect>();
        main.m_OverlayCameraController = overlay;
    });
};

TEST_F(Cameras, GlidesToWhereThePlacementWasWithTheLensSetAtOnce) {
    EXPECT_FLOAT_EQ(controller.Cam->m_OrthographicSize, 16);
    SceneObject& placement = world.Create("Placement");
    controller.SetCameraProperties(placement, 40, LayerMask{3});
    placement.SetPosition({0, 10, 0});
    placement.SetRotation(Euler(90, 0, 0));

    controller.SetCameraProperties(placement, 20, false, -1);
    // The goal was taken when the call was made, so moving the placement afterwards must not
    // divert the glide. It lasts 0.5 s, which puts the camera at height 5 after 0.25 s.
    placement.SetPosition(c_Zero);
    EXPECT_EQ(controller.Cam->m_FieldOfView, 20);
    // The -1 brings back the mask set in the fixture, in place of the layer 3 mask from the first
    // call.
    EXPECT_EQ(controller.Cam->m_CullingMask, (LayerMask{0, 8}));
    world.Run(0.25f);
    EXPECT_THAT(controller.Object().Position(), IsNear(Vec3(0, 5, 0)));
    world.Run(0.26f);
    EXPECT_THAT(controller.Object().Position(), IsNear(Vec3(0, 10, 0)));
    EXPECT_THAT(controller.Object().Forward(), IsNear(-c_Up));
}

TEST_F(Cameras, TheOverlayEndsAsItWasLastAskedToBe) {
    controller.ActivateOverlayCamera(true);
    EXPECT_FALSE(controller.m_Outliner->IsEnabled());
    world.Run(0.5f);
    controller.ActivateOverlayCamera(false);
    world.Run(0.1f);
    // Half of the fade in gives 1 - 0.5 * 0.5 = 0.75, and a tenth of the fade out leaves 0.9 * 0.9
    // = 0.81 of that, so the new fade starts from the alpha reached.
    EXPECT_NEAR(overlay.m_OverlayGroup->m_Alpha, 0.75f * 0.81f, 0.01f);

    controller.ActivateOverlayCamera(true);
    // Outlasts the interrupted fade out, whose end must no longer switch the overlay off.
    world.Run(2);
    EXPECT_TRUE(overlay.Object().IsActive());
    EXPECT_EQ(overlay.m_OverlayGroup->m_Alpha, 1);

    controller.ActivateOverlayCamera(false);
    world.Run(1.1f);
    EXPECT_FALSE(overlay.Object().IsActive());
    EXPECT_TRUE(controller.m_Outliner->IsEnabled());
}

TEST_F(Cameras, TheRigLeavesTheStartViewToFollowATarget) {
    auto& rig = world.Make<CameraManager>();
    rig.m_StartCamera = world.Make<VirtualCamera>();
    rig.m_FollowCamera = world.Make<VirtualCamera>();
    rig.m_StartCamera->Object().SetPosition(c_Up);
    rig.Initialize();
    world.Run(5);
    EXPECT_THAT(controller.Object().Position(), IsNear(c_Up));

    SceneObject& target = world.Create("Target");
    target.SetPosition(c_Right);
    rig.StartFollowing(target);
    world.Run(5);
    EXPECT_THAT(controller.Object().Position(), IsNear(c_Right + rig.m_FollowCamera->m_FollowOffset));
}

}  // namespace
