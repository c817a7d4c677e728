#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/AdMode.h"

/// A seeded random player that tries to break the shipped puzzle scene by touch. It follows the levels' solutions so
/// as to get far, and in between taps anywhere, taps twice, presses buttons in the middle of sequences, closes videos
/// early, loses the focus, quits and relaunches, and changes the frame time. After every command it checks that no
/// error was logged, that passengers and boats add up, that coins, power-ups and the stored level change only as the
/// rules let them, and that a relaunch finds what the last save held; now and then it checks that pressing what is
/// on the screen leads back to a playable level.
struct StormOptions {
    std::uint64_t seed = 1;
    double gameSeconds = 600;                  ///< Of game time, over all launches.
    std::optional<AdMode> ads;                 ///< Unset: one of the three, chosen by the seed.
    std::string driveTool = "moorfall-drive";  ///< How the repeating script names the drive tool.
};

struct StormReport {
    std::optional<std::string> failure;  ///< What broke, if anything did.
    /// The drive tool's command line and input that repeat the storm up to the failure, or to its end.
    std::string script;
    double gameSeconds = 0;
    int commands = 0;
    int wins = 0;
    int relaunches = 0;
    int highestLevel = 0;
    int level = 0;  ///< Where it ended, as the player counts.
    int coins = 0;
};

StormReport RunStorm(const StormOptions& options);
