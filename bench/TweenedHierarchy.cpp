/*
 * Builds one world of endlessly looping tweens, then times stepping it and summing the positions,
 * and reports the allocations this thread made over all timed frames together.
 */
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/tween/Tween.h"

namespace {

/// One frame of 2,000 objects in chains of three, each moved by a tween, with every world position read once.
void TweenedHierarchy(benchmark::State& state) {
    const TemporaryFolder dataFolder;
    World world({.dataFolder = dataFolder.Path()});
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 2000; ++i) {
        // Every third object is a root and the next two hang from the one before: 0 is a root, 1
        // is its child and 2 is the child of 1.
        SceneObject& object = world.Create("Link", i % 3 == 0 ? nullptr : objects.back());
        Tween::MoveLocal(object, world.GetRandom().InUnitSphere(), world.GetRandom().Range(1.f, 2.f))
            .Eased(Ease::InOutQuad)
            .Looped(Loop::ThereAndBack);
        objects.push_back(&object);
    }
    const auto frame = [&] {
        world.Step(1.f / 75);
        Vec3 sum = c_Zero;
        for (const SceneObject* object : objects) sum += object->Position();
        benchmark::DoNotOptimize(sum);
    };

    // One frame runs before the loop, so that what only the first frame allocates is neither timed
    // nor counted.
    frame();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(TweenedHierarchy)->Unit(benchmark::kMicrosecond);

}  // namespace
