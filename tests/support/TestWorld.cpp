/*
 * Steps a world by hand in whole frames of m_StepTime, so that tests depend on frame counts and
 * not on the clock.
 */
#include "support/TestWorld.h"

#include <cmath>

#include "engine/input/Input.h"

namespace {

WorldSetup WithDataFolder(WorldSetup setup, const std::filesystem::path& fallback) {
    if (setup.dataFolder.empty()) setup.dataFolder = fallback;
    return setup;
}

}  // namespace

// TemporaryFolder is the first base, so Path() is ready before World is built and the folder
// outlives it.
TestWorld::TestWorld(WorldSetup setup) : World(WithDataFolder(std::move(setup), Path())) {}

void TestWorld::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(m_StepTime);
}

// Rounding keeps a quotient just under a whole number from losing a frame.
void TestWorld::Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / m_StepTime))); }

bool TestWorld::RunUntil(const std::function<bool()>& isDone, float timeLimit) {
    for (float time = 0; !isDone(); time += m_StepTime) {
        if (time >= timeLimit) return false;
        RunFrames();
    }
    return true;
}

void TestWorld::Tap(Vec2 pixel) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        GetInput().PostTouch({0, phase, pixel});
        RunFrames();
    }
}
