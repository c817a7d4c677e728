/*
 * Checks that a pool reuses inactive copies before growing, and that a copy which switches itself
 * off after a time starts that time anew when it is used again.
 */
#include "core/PoolScript.h"

#include <gmock/gmock.h>

#include "core/DisableInTime.h"
#include "support/TestWorld.h"

namespace {

const Template c_Dart("Dart", [](SceneObject& root) { root.Add<DisableInTime>().disableTime = 2; });

TEST(PoolScript, HandsOutTheFirstFreeCopyAndGrowsWhenThereIsNone) {
    TestWorld world;
    SceneObject& shelf = world.Create("Shelf");
    auto& pool = world.Make<PoolScript>([&](PoolScript& script) { script.SpawnDetailsList = {{c_Dart, 2, shelf}}; });
    pool.AddObjectToPool(Template("Dart", [](SceneObject&) {}), 5);
    // With the shelf inactive no copy is active in the scene, so a copy has to be judged free by
    // its own flag.
    shelf.SetActive(false);

    SceneObject& first = pool.GetPooledObject("Dart");
    EXPECT_EQ(&first, &shelf.Child(0));
    EXPECT_EQ(&pool.GetPooledObject(c_Dart), &shelf.Child(1));
    EXPECT_TRUE(pool.GetPooledObject("Dart").IsActive());
    EXPECT_EQ(shelf.ChildCount(), 3);

    shelf.Child(1).SetActive(false);
    first.SetActive(false);
    first.DestroyNow();
    // The destroyed copy is passed over, and the former second child, now at index 0, is handed
    // out.
    EXPECT_EQ(&pool.GetPooledObject("Dart"), &shelf.Child(0));
    EXPECT_THROW(pool.GetPooledObject("dart"), std::invalid_argument);
}

TEST(PoolScript, ATimedCopyGetsItsFullTimeAtEveryUse) {
    TestWorld world;
    auto& pool = world.Make<PoolScript>();
    pool.AddObjectToPool(c_Dart, 1);
    for (int use = 0; use < 2; ++use) {
        // Time spent waiting in the pool must not shorten the 2 s of the copy.
        world.Run(1);
        const SceneObject& dart = pool.GetPooledObject("Dart");
        world.Run(1.9f);
        EXPECT_TRUE(dart.IsActive());
        world.Run(0.2f);
        EXPECT_FALSE(dart.IsActive());
    }
    EXPECT_EQ(pool.Object().ChildCount(), 1);
}

}  // namespace
