#pragma once

namespace Kestrune::Core::Data {

/// Counters for analytics. Those from `boostersUsed` to `coinsSpent` count from the last win, not per attempt.
struct PlayerActionsData {
    int interstitialShownAmount = 0;
    int rvShownAmount = 0;
    int lastLaunchTime = 0;
    int boostersUsed = 0;
    int extraSlotsUsed = 0;
    int extraPassengersUsed = 0;
    int magnetUsed = 0;
    int pickerUsed = 0;
    int coinsSpent = 0;
    int lastLevelCumulativePlaytime = 0;  ///< The total play time at the last win, in whole seconds.

    bool operator==(const PlayerActionsData&) const = default;
};

}  // namespace Kestrune::Core::Data
