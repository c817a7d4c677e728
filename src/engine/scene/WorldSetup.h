#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Math.h"

class AudioOutput;
class HapticOutput;

/// The device's local date and time, in steps of 100 ns.
using WallTime = std::chrono::local_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// All that a world takes from outside, besides frame times and input. The same setup and touches give the same game.
struct WorldSetup {
    std::uint64_t seed = 1;
    Int2 screenSize{540, 960};
    std::filesystem::path dataFolder;
    std::function<WallTime()> wallClock = [] { return WallTime(); };
    /// Shows an address in the device's browser. Optional.
    std::function<void(const std::string& url)> openUrl;
    AudioOutput* audioOutput = nullptr;    ///< None is silence. Outlives the world.
    HapticOutput* hapticOutput = nullptr;  ///< None is stillness. Outlives the world.
};
