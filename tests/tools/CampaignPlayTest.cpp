/*
 * Plays the campaign through the driver by tapping each level's stored solution, boat by boat. One
 * game runs through a whole stretch, so a level is reached by pressing "next" on the one before
 * it, and a failed ASSERT ends the stretch.
 */
#include <gmock/gmock.h>

#include "levels/Recipe.h"
#include "tools/ShippedLevels.h"

namespace {

constexpr int c_LevelsInStretch = 10;

/// The campaign is cut into stretches so that they can be played side by side.
class CampaignStretch : public testing::TestWithParam<int> {};

TEST_P(CampaignStretch, IsWonByTouchFromItsSolutions) {
    Driver game({.scene = {.adMode = AdMode::None},
                 .level = GetParam(),
                 .seed = static_cast<std::uint64_t>(GetParam()),
                 .framesPerSecond = c_FramesPerSecondOfLongGames});
    for (int number = GetParam(); number < GetParam() + c_LevelsInStretch; ++number) {
        SCOPED_TRACE(FileNameOf(number));
        GetToTheBoard(game);
        ASSERT_EQ(game.State().level, number);
        for (const std::string& boat : ShippedLevel(number).solution) {
            game.TapBoat(boat);
            game.Settle();
        }
        const GameView end = game.State();
        ASSERT_THAT(end.board, testing::IsEmpty());
        EXPECT_EQ(end.keys + end.barriers, 0);
        EXPECT_EQ(end.errors, 0);
        ASSERT_TRUE(game.WaitUntil([&] { return game.CanPress("next"); }, 10)) << end.state;
        game.Wait(1);
        game.Press("next");
        // The win must be gone before GetToTheBoard looks for the buttons of the next level.
        ASSERT_TRUE(game.WaitUntil([&] { return game.State().state != "Win"; }, 10));
    }
}

// The starts are 1, 11, 21 and so on; Range leaves out its end value.
INSTANTIATE_TEST_SUITE_P(FromLevel, CampaignStretch, testing::Range(1, c_CampaignLength, c_LevelsInStretch),
                         testing::PrintToStringParamName());

}  // namespace
