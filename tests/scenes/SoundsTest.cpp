#include "scenes/Sounds.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using Kestrune::Core::AudioManager;

constexpr double c_FullScale = 32768;

TEST(Sounds, EveryNameThatTheGamePlaysHasOneRow) {
    std::vector<std::string> played{"Music",       "MainMusic",   "Win",       "Fail",        "Sell",
                                    "CashButton",  "ButtonTap",   "Honk",      "VehicleMove", "BoardPassengers",
                                    "VehicleStop", "WaterSplash", "ClothOpen", "Heli",        "Rocket",
                                    "Crash",       "Shoot"};
    for (const auto& [family, count] : {std::pair{"Coin", 3}, {"VehicleMove", 4}, {"BoxBreak", 3}}) {
        for (int i = 1; i <= count; ++i) played.push_back(family + std::to_string(i));
    }

    std::vector<std::string> rows, tunes;
    for (const AudioManager::AudioClipData& row : ClipTable()) {
        rows.push_back(row.Name);
        if (row.isMusic) tunes.push_back(row.Name);
    }
    EXPECT_THAT(rows, testing::UnorderedElementsAreArray(played));
    EXPECT_THAT(tunes, testing::UnorderedElementsAre("Music", "MainMusic"));
}

TEST(Sounds, NoClipIsSilentClippedOrClicksAtItsEnds) {
    for (const AudioManager::AudioClipData& row : ClipTable()) {
        SCOPED_TRACE(row.Name);
        const auto waveform = row.Clip.GetWaveform();
        ASSERT_TRUE(waveform);
        const std::vector<std::int16_t>& samples = waveform->samples;

        const auto [lowest, highest] = std::ranges::minmax(samples);
        const double peak = std::max<int>(-lowest, highest) / c_FullScale;
        EXPECT_GT(peak, 0.25);
        EXPECT_LT(peak, 0.95);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() / c_FullScale, 0, 0.001);

        // A loop too: it starts from silence the first time round.
        EXPECT_NEAR(samples.front() / c_FullScale, 0, 0.001);
        EXPECT_NEAR(samples.back() / c_FullScale, 0, 0.001);
        EXPECT_TRUE(row.isMusic ? waveform->Duration() >= 30 : waveform->Duration() < 3) << waveform->Duration();
    }
}

}  // namespace
