#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/storage/Resources.h"
#include "scenes/harbour/LevelFile.h"

namespace {

constexpr int c_LargestLevel = 100;  ///< The campaign's largest board, 10x12, and a boss.
constexpr int c_OpeningTaps = 3;     ///< Boats sent off before the frames are timed, the last still under way.

/// One frame of the campaign's largest level in mid-play at 540x960, all passes together, drawn by whatever
/// rasteriser the machine has. A phone's budget is 150 draw calls and 100,000 triangles, and 16 ms a frame.
void LargestLevelFrame(benchmark::State& state) {
    Driver driver({.level = c_LargestLevel});
    driver.Wait(3);
    driver.Press("boss-accept");
    driver.Wait(2);
    const auto solution = LevelFile::Read(Resources::PathOf(fmt::format("levels/{:03}.json", c_LargestLevel))).solution;
    for (int i = 0; i < c_OpeningTaps; ++i) {
        driver.Settle();
        driver.TapBoat(solution[i]);
    }
    driver.Wait(0.6);

    DrawStats drawn;
    for (auto _ : state) {
        const Driver::FrameCost cost = driver.Draw();
        drawn = cost.drawn;
        state.SetIterationTime(cost.milliseconds / 1000);
    }
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
}
BENCHMARK(LargestLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
