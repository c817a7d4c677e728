/*
 * Checks the axes and turning directions of the scene's math, then that a world placement follows
 * its ancestors and survives a change of parent.
 */
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

TEST(Space, IsXRightYUpZForward) {
    EXPECT_THAT(Euler(0, 90, 0) * c_Forward, IsNear(c_Right));
    EXPECT_THAT(Euler(90, 0, 0) * c_Forward, IsNear(-c_Up));
    // Pitch comes before yaw: forward tips down by 45 degrees, then swings to the right. The other
    // way round, the pitch would turn about the axis that the vector lies on and leave (1, 0, 0).
    EXPECT_THAT(Euler(45, 90, 0) * c_Forward, IsNear(glm::normalize(Vec3(1, -1, 0))));
    for (const Vec3 direction : {c_Right, -c_Forward, c_Up, -c_Up, glm::normalize(Vec3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(direction) * c_Forward, IsNear(direction));
    }
    EXPECT_THAT(LookRotation(c_Right) * c_Up, IsNear(c_Up));
}

TEST(Transforms, FollowEveryChangeOfAnAncestor) {
    TestWorld world;
    SceneObject& root = world.Create("root");
    SceneObject& leaf = root.AddChild("middle").AddChild("leaf");
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(0, 0, 1)));
    root.SetLocalPosition({5, 0, 0});
    root.SetLocalRotation(Euler(0, 90, 0));
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(6, 0, 0)));
    // Scale acts before rotation: the local (0, 0, 1) becomes (0, 0, 3), turns into (3, 0, 0) and
    // lands at 5 + 3 = 8.
    root.SetLocalScale({1, 1, 3});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(8, 0, 0)));
    EXPECT_THAT(leaf.Forward(), IsNear(c_Right));

    leaf.SetPosition({2, 1, 4});
    EXPECT_THAT(leaf.Position(), IsNear(Vec3(2, 1, 4)));
    // A scale of 0 has no inverse, so no local position reaches the target; the result is zero
    // rather than an infinity.
    root.SetLocalScale(0);
    leaf.SetPosition({1, 1, 1});
    EXPECT_THAT(leaf.LocalPosition(), IsNear(c_Zero));
}

TEST(Transforms, ReparentingAppendsAndKeepsTheWorldPlacement) {
    TestWorld world;
    SceneObject& boat = world.Create("boat");
    boat.SetLocalPosition({3, 0, 0});
    boat.SetLocalRotation(Euler(0, 90, 0));
    boat.SetLocalScale(2);
    SceneObject& first = boat.AddChild("first");
    SceneObject& passenger = world.Create("passenger");
    passenger.SetLocalPosition({1, 2, 3});

    // The local position becomes (-1.5, 1, -1): the offset (-2, 2, 3) from the boat, turned back
    // by 90 degrees and halved.
    passenger.SetParent(boat);
    EXPECT_THAT(passenger.Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(passenger.Forward(), IsNear(c_Forward));
    EXPECT_THAT(passenger.Scale(), IsNear(c_One));
    EXPECT_THAT(boat.Children(), testing::ElementsAre(&first, &passenger));
    EXPECT_THROW(boat.SetParent(passenger), std::invalid_argument);

    boat.SetActive(false);
    EXPECT_FALSE(passenger.IsActiveInScene());
    // The passenger's own flag was never cleared, so leaving the inactive boat is enough to make
    // it active.
    passenger.SetParent(nullptr);
    EXPECT_TRUE(passenger.IsActiveInScene());
}

}  // namespace
