#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "drive/Driver.h"
#include "engine/storage/Resources.h"
#include "engine/time/SequenceRunner.h"
#include "engine/tween/TweenRunner.h"
#include "puzzle/MoorfallInput.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/quay/Container.h"
#include "puzzle/quay/SlotsManager.h"
#include "scenes/harbour/LevelFile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int c_LargestLevel = 100;  ///< The campaign's largest board: 10x12, 40 boats, a boss.
constexpr int c_FramesBetweenTaps = 30;
constexpr float c_FrameTime = 1.f / 75;

LevelFile ShippedLevel(int number) { return LevelFile::Read(fmt::format("levels/{:03}.json", number)); }

/// The shipped level whose board holds nearest to a quarter of the largest one's boats.
int QuarterSizedLevel() {
    const auto largest = static_cast<int>(ShippedLevel(c_LargestLevel).boats.size());
    int best = 1;
    for (int number = 1; number <= c_LargestLevel; ++number) {
        const auto boats = static_cast<int>(ShippedLevel(number).boats.size());
        if (std::abs(boats * 4 - largest) < std::abs(static_cast<int>(ShippedLevel(best).boats.size()) * 4 - largest))
            best = number;
    }
    return best;
}

/// A level started and on the board, past its notices and a boss's offer.
std::unique_ptr<Driver> OnTheBoard(int level) {
    auto driver = std::make_unique<Driver>(Driver::Options{.level = level});
    driver->Wait(3);
    if (driver->CanPress("boss-accept")) driver->Press("boss-accept");
    driver->Wait(2);
    return driver;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// One frame of play without drawing: boats slide, drive, unload and board while the solution is tapped in, a tap
/// whenever things have come to rest. The
/// level is dealt again, out of the timing, when its solution runs out.
void PlayFrame(benchmark::State& state, int level) {
    const std::vector<std::string> solution = ShippedLevel(level).solution;
    std::unique_ptr<Driver> driver = OnTheBoard(level);
    std::size_t next = 0;
    int frame = 0;
    std::vector<double> microseconds;
    for (auto _ : state) {
        // A solution's taps are made after everything has come to rest.
        if (++frame % c_FramesBetweenTaps == 0 && GameView::IsAtRest()) {
            state.PauseTiming();
            if (next == solution.size()) {
                driver.reset();
                driver = OnTheBoard(level);
                next = 0;
            }
            driver->TapBoat(solution[next++]);
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        driver->GetWorld().Step(c_FrameTime);
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const auto boats = static_cast<double>(ShippedLevel(level).boats.size());
    double total = 0;
    for (const double each : microseconds) total += each;
    state.counters["level"] = level;
    state.counters["boats"] = boats;
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
    state.counters["us_per_boat"] = total / static_cast<double>(microseconds.size()) / boats;
}
void LargestLevelPlayFrame(benchmark::State& state) { PlayFrame(state, c_LargestLevel); }
void QuarterSizedLevelPlayFrame(benchmark::State& state) { PlayFrame(state, QuarterSizedLevel()); }
BENCHMARK(LargestLevelPlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);
BENCHMARK(QuarterSizedLevelPlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

/// Loading and starting the largest level, as a restart does: the two frames of the press, in one of which the level is
/// loaded and started, or the longest frame after them.
void LargestLevelLoad(benchmark::State& state) {
    const std::unique_ptr<Driver> driver = OnTheBoard(c_LargestLevel);
    for (auto _ : state) {
        const auto pressed = Clock::now();
        driver->Press("restart");
        double longest = std::chrono::duration<double>(Clock::now() - pressed).count();
        for (int frame = 0; frame < 75; ++frame) {
            const auto start = Clock::now();
            driver->GetWorld().Step(c_FrameTime);
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.SetIterationTime(longest);
        state.PauseTiming();
        if (driver->CanPress("boss-accept")) driver->Press("boss-accept");
        driver->Wait(2);
        state.ResumeTiming();
    }
}
BENCHMARK(LargestLevelLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// From the launch to the first drawn frame, at 540x960 on whatever rasteriser the machine has. The driver draws its
/// first frame twice, once to compile and upload and once to time it, so the second is left out.
void LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        Driver driver({});
        const double repeatedFrame = driver.Draw().milliseconds / 1000;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() - repeatedFrame);
    }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

std::int64_t SubscribersOfTheBoardAndTheQuay() {
    return GridItem::OnComplete.SubscriberCount() + GridManager::OnComplete.SubscriberCount() +
           GridManager::OnItemMove.SubscriberCount() + Container::OnContainerCompleted.SubscriberCount() +
           SlotsManager::OnFail.SubscriberCount() + SlotsManager::OnCheckWin.SubscriberCount() +
           MoorfallInput::OnInput.SubscriberCount();
}

double ResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What is left behind by loading the largest level again and again, drawing now and then: the counts after the
/// tenth load and after the last should be the same. The peak memory of the whole process comes with it.
void LevelLoads(benchmark::State& state) {
    const std::unique_ptr<Driver> driver = OnTheBoard(c_LargestLevel);
    const auto counts = [&] {
        const World& world = driver->GetWorld();
        return std::array<std::int64_t, 4>{world.ObjectCount(), world.GetTweens().Count(), world.GetSequences().Count(),
                                           SubscribersOfTheBoardAndTheQuay()};
    };
    std::array<std::int64_t, 4> tenth{};
    int loads = 0;
    for (auto _ : state) {
        driver->Press("restart");
        driver->Wait(0.5);
        if (driver->CanPress("boss-accept")) driver->Press("boss-accept");
        driver->Wait(0.5);
        if (++loads % 100 == 0) driver->Draw();
        if (loads == 10) tenth = counts();
    }
    const auto last = counts();
    constexpr const char* c_Names[] = {"objects", "tweens", "sequences", "subscribers"};
    for (std::size_t i = 0; i < last.size(); ++i) {
        state.counters[fmt::format("{}_at_10", c_Names[i])] = static_cast<double>(tenth[i]);
        state.counters[fmt::format("{}_at_end", c_Names[i])] = static_cast<double>(last[i]);
    }
    state.counters["peak_MB"] = ResidentMegabytes();
}
BENCHMARK(LevelLoads)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
