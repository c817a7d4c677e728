/*
 * Checks what a camera's draw list holds, in which order, and how it is grouped into batches.
 * Cubes are placed at different depths before a camera at the origin, so the depth of an instance
 * identifies its cube and a list of depths shows both selection and order. Each check gathers
 * anew, since the list reflects the world as it is at that moment.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/WaveFollower.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct DrawListTest : testing::Test {
    TestWorld world;
    Camera& camera = world.Make<Camera>();
    DrawList list;

    SceneObject& AddCube(float z, Material material = {}) {
        SceneObject& cube = Primitives::CreateCube(world, MakeMaterial(material));
        cube.SetPosition({0, 0, z});
        return cube;
    }
    std::vector<float> DrawnDepths() {
        list.Gather(camera);
        std::vector<float> depths;
        // A transform is stored by rows, with the translation in the fourth component of each, so
        // this is the world z.
        for (const DrawList::Instance& instance : list.Instances()) depths.push_back(instance.toWorld[2].w);
        return depths;
    }
};

TEST_F(DrawListTest, OneMeshInManyColoursIsOneBatch) {
    for (int i = 0; i < 10; ++i) {
        AddCube(5, {.color = world.GetRandom().AnyColor()});
        // Cubes and spheres are added in turn, so batches form only if the list sorts by mesh.
        // Colour belongs to the instance and splits nothing; the unlit shading does.
        Primitives::CreateSphere(world);
    }
    AddCube(5, {.shading = Shading::Unlit});
    list.Gather(camera);
    const auto holds = [](int count) { return testing::Field(&DrawList::Batch::instanceCount, count); };
    EXPECT_THAT(std::vector(list.Batches().begin(), list.Batches().end()),
                testing::ElementsAre(holds(10), holds(10), holds(1)));
}

TEST_F(DrawListTest, OpaqueThenWaterThenBlendedByOrderAndFromFarToNear) {
    AddCube(9, {.blending = Blending::Alpha, .drawOrder = 1});
    AddCube(4, {.blending = Blending::Alpha});
    AddCube(6, {.blending = Blending::Alpha});
    AddCube(5, {.blending = Blending::Additive});
    AddCube(3, {.blending = Blending::Alpha, .drawOrder = -1});
    AddCube(2, {.shading = Shading::Water});
    AddCube(1);
    // Opaque 1 and water 2 come first, then order -1 (3), order 0 from far to near (6, 5, 4) and
    // order 1 (9). Additive and alpha share one sequence.
    EXPECT_THAT(DrawnDepths(), testing::ElementsAre(1, 2, 3, 6, 5, 4, 9));
}

TEST_F(DrawListTest, LeavesOutWhatIsInactiveDestroyedOnAnotherLayerOrOutOfView) {
    SceneObject& inactive = AddCube(1);
    AddCube(2);
    AddCube(3).SetLayer(6);
    SceneObject& destroyed = AddCube(4);
    inactive.SetActive(false);
    AddCube(5);
    destroyed.DestroyNow();
    camera.m_CullingMask = {0};
    AddCube(6).SetPosition({20, 0, 6});
    AddCube(-7);
    SceneObject& reachingIn = AddCube(8);
    reachingIn.SetPosition({20, 0, 8});
    // Its centre is out of view, but at 38 wide it reaches from x = 39 in to x = 1. Culling by the
    // centre alone would lose it.
    reachingIn.SetLocalScale({38, 1, 1});
    EXPECT_THAT(DrawnDepths(), testing::UnorderedElementsAre(2, 5, 8));
}

TEST_F(DrawListTest, AWaveFollowerMovesTheDrawingOfItsTreeWhileEnabled) {
    auto& follower = world.Make<WaveFollower>();
    camera.Object().SetPosition({0, 0, -10});
    SceneObject& cargo = AddCube(0);
    cargo.SetParent(follower.Object());
    Sea& sea = world.GetStage().m_Environment.sea;
    sea.waveHeight = 1;
    const auto heightLater = [&] {
        // Gathers at the very time that world.Now() returns afterwards, so the swell can be
        // compared exactly.
        world.Run(1);
        list.Gather(camera);
        return list.Instances()[0].toWorld[1].w;
    };

    const float height = heightLater();
    // Without this, a flat sea would pass the next check with 0 equal to 0.
    EXPECT_GT(std::abs(height), 0.1f);
    EXPECT_FLOAT_EQ(height, sea.SwellAt(c_Zero, world.Now()).y);
    // Only the drawing rides the waves; the object's own position, which game code reads, stays
    // put.
    EXPECT_EQ(cargo.Position(), c_Zero);
    follower.SetEnabled(false);
    EXPECT_EQ(heightLater(), 0);
}

}  // namespace
