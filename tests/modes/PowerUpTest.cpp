/*
 * Plays the two power-ups, the boat picker and the passenger magnet, through unlocking, use,
 * purchase and cancelling, and then levels with keys, barriers and dispensers. The EachPowerUp
 * tests run once per PowerUp value, which brings its price, its unlock level, a level that needs
 * it and the moves that win there. The other tests cover what is particular to one power-up, such
 * as the picker's helicopter or the magnet's warnings. Checks go through the game's visible state,
 * its save file and its reports.
 */
#include "modes/PlayedGame.h"
#include "puzzle/board/BoatPickerHeli.h"
#include "puzzle/board/GridBlockerDart.h"

using namespace TestLevels;
using testing::_, testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::Eq, testing::Field,
    testing::HasSubstr, testing::IsEmpty, testing::IsSupersetOf, testing::Not, testing::Pair, testing::SizeIs;

namespace {

constexpr char c_Picker[] = "boat_picker";
constexpr char c_Magnet[] = "passenger_magnet";
constexpr char c_PickerHint[] = "Tap a boat to lift it out";

int Count(const PlayedGame& game, const std::string& powerUp) { return game.State().powerUps.at(powerUp); }

/// The regular interface is back, and takes touches.
void ExpectRegularPlay(PlayedGame& game) {
    // Popups and flights need this time to clear before the buttons are compared.
    game.Wait(1.5);
    // A superset is enough, because other buttons, such as the magnet's, may be there as well.
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"home", "restart", "settings", c_Picker}));
    EXPECT_FALSE(game.Shows(c_PickerHint));
}

// Returns as soon as the boat is tapped, with the helicopter still on its way, so callers can act
// during the flight.
void Pick(PlayedGame& game, std::string_view boat) {
    game.Choose(c_Picker);
    game.TapBoat(boat);
}

void DockAndPull(PlayedGame& game) {
    game.TapBoat("a");
    // The magnet just warns while no boat is at the quay, so the boat gets a second to dock first.
    game.Wait(1);
    game.Choose(c_Magnet);
}

struct PowerUp {
    std::string name;
    int unlockLevel;
    int price;
    TestLevel level;  ///< One that cannot be won without it.
    // Makes the winning moves without waiting for the win popup; GoOn does that afterwards.
    std::function<void(PlayedGame&)> winWithIt;
};

// GoogleTest builds the test names from this through PrintToStringParamName, so a name may hold
// only letters, digits and underscores, and must differ from the others.
void PrintTo(const PowerUp& powerUp, std::ostream* out) { *out << powerUp.name; }

class EachPowerUp : public testing::TestWithParam<PowerUp> {
protected:
    // Level 11 lies past both unlock levels, 6 and 9. Counts of 0 mean that the power-ups were
    // granted and spent, which differs from c_NeverGranted.
    GameSetup UsedUp(int coins, AdMode ads = AdMode::Ready) const {
        return {.level = 11, .coins = coins, .pickers = 0, .magnets = 0, .ads = ads};
    }

    const PowerUp& it = GetParam();
};

TEST_P(EachPowerUp, IsUnlockedUsedUpAndBoughtAndItsCountSurvivesLaunches) {
    const auto expectLastingCount = [this](PlayedGame& game, int count) {
        // The first launch shows that the count was saved, the second that loading it did not
        // change what is stored.
        for (int launch = 0; launch < 2; ++launch) {
            game.Relaunch();
            EXPECT_EQ(Count(game, it.name), count);
            EXPECT_FALSE(game.CanPress("claim"));
        }
    };
    std::vector levels(11, it.level);
    // The test starts one level before the unlock, where the power-up is not there to help, so
    // that level must be winnable without it. For the picker, unlocked at 6, play starts at level
    // 5, which is index 4.
    levels[it.unlockLevel - 2] = OneBoat();
    PlayedGame game({.levels = levels, .level = it.unlockLevel - 1, .coins = 100});
    EXPECT_FALSE(game.CanPress(it.name));
    game.Win();
    game.GoOn();
    // The second tap must not claim again: the count has to be 2 after both.
    game.DoubleTap("claim");
    EXPECT_EQ(Count(game, it.name), 2);
    game.Wait(1.5);
    EXPECT_FALSE(game.CanPress("restart")) << "the guide has the player's attention";

    // The claimed pair is used up over two levels, so the count goes from 2 to 1 and then to 0,
    // and each value has to last over two launches.
    for (const int left : {1, 0}) {
        it.winWithIt(game);
        game.GoOn();
        ExpectRegularPlay(game);
        expectLastingCount(game, left);
    }
    EXPECT_THAT(game.Reports("publisher", "PowerUpUsed"), SizeIs(2));
    EXPECT_EQ(game.Reports("publisher", "PowerUpUsed").at(0).at("powerUpName"), "booster_" + it.name);

    // With none left, the same button opens the purchase popup instead of arming the power-up.
    game.Choose(it.name);
    game.AwaitButton("buy");
    // The video is offered only when coins are short, and 190 covers either price, 150 or 120.
    EXPECT_FALSE(game.CanPress("buy-video"));
    game.DoubleTap("buy");
    // Three wins at 30 coins each bring 100 to 190. One purchase leaves 40 with the picker and 70
    // with the magnet; a double charge from the second tap would show here.
    EXPECT_EQ(game.Saved().softCurrency, 190 - it.price);
    EXPECT_THAT(game.Saved().powerUpData, Contains(Field(&PowerUpData::m_Count, 1)));
    expectLastingCount(game, 1);
    EXPECT_THAT(game.Trades(), ElementsAre(fmt::format("booster_purchased: {} coin for 1 {}", it.price, it.name)));
}

TEST_P(EachPowerUp, WithTooFewCoinsOnlyAVideoSeenToItsEndBuysIt) {
    // One coin too few, 149 or 119, tests the edge of the price.
    PlayedGame game(UsedUp(it.price - 1));
    game.Choose(it.name);
    game.Choose("buy");
    game.Choose("buy-video");
    // Leaving the video early must give nothing, so the popup is still open and has to be closed
    // by its own button.
    game.Choose("ad-close");
    game.Choose("close");
    EXPECT_EQ(Count(game, it.name), 0);

    game.Choose(it.name);
    game.Choose("buy-video");
    game.WatchVideo();
    ExpectRegularPlay(game);
    game.Relaunch();
    game.Relaunch();
    EXPECT_EQ(Count(game, it.name), 1);
    EXPECT_EQ(game.State().coins, it.price - 1);
    // A single trade is expected, so the video that was broken off must not have been reported as
    // one.
    EXPECT_THAT(game.Trades(), ElementsAre("booster_purchased: 1 rv for 1 " + it.name));
}

TEST_P(EachPowerUp, WithTooFewCoinsAndNoVideoItCannotBeBought) {
    PlayedGame game(UsedUp(it.price - 1, AdMode::None));
    game.Choose(it.name);
    game.Choose("buy");
    EXPECT_FALSE(game.CanPress("buy-video"));
    game.Choose("close");
    ExpectRegularPlay(game);
    EXPECT_EQ(Count(game, it.name), 0);
    EXPECT_EQ(game.State().coins, it.price - 1);
}

INSTANTIATE_TEST_SUITE_P(, EachPowerUp,
                         testing::Values(PowerUp{c_Picker, 6, 150, Trapped(),
                                                 [](PlayedGame& game) { Pick(game, "a"); }},
                                         PowerUp{c_Magnet, 9, 120, Jam(),
                                                 [](PlayedGame& game) {
                                                     // Jam fills up once boat a has docked; the pull
                                                     // makes room for boat b.
                                                     DockAndPull(game);
                                                     game.Play("b");
                                                 }}),
                         testing::PrintToStringParamName());

TEST(PowerUps, OneEarnedByVideoSurvivesASkippedBoss) {
    // With two levels in the table, level 11 falls on the first, the boss, and level 12 on the
    // second.
    PlayedGame game({.levels = {AsBoss(Jam()), OneBoat()}, .level = 11, .coins = 0, .pickers = 0});
    game.Choose("boss-accept");
    game.Choose(c_Picker);
    game.Choose("buy-video");
    game.WatchVideo();
    game.Choose("skip");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Level 12"));
    EXPECT_EQ(Count(game, c_Picker), 1);
}

TEST(BoatPicker, TheWaterCancelsItButNotAtOnceAndABoatThenSlidesAsEver) {
    PlayedGame game({.levels = {Trapped()}, .level = 7, .pickers = 1});
    game.Choose(c_Picker);
    // This tap follows the arming at once and must be ignored, or a slip of the finger would
    // cancel. The one a second later counts.
    game.TapWater();
    game.Wait(1);
    EXPECT_TRUE(game.Shows(c_PickerHint));
    game.TapWater();
    ExpectRegularPlay(game);
    game.Play("a");
    // The trapped boat is still on the board, so the tap was an ordinary slide and no lift.
    EXPECT_THAT(game.State().board, SizeIs(1));
    EXPECT_EQ(Count(game, c_Picker), 1);
    EXPECT_THAT(game.Reports("sdk", "PowerUpUsed"), IsEmpty());
}

TEST(BoatPicker, ThePickedBoatTakesNoTapWhileTheHelicopterComes) {
    PlayedGame game({.level = 7, .pickers = 2});
    Pick(game, "a");
    // The second tap comes during the helicopter's approach. It must neither send the boat off nor
    // spend another picker, so 1 of 2 is left.
    game.TapBoat("a");
    EXPECT_THAT(game.State().board, SizeIs(1));
    game.AwaitButton("next");
    EXPECT_EQ(Count(game, c_Picker), 1);
}

TEST(BoatPicker, ArmedAsALevelEndsItIsNoDeadEndAndIsStillArmedAfterwards) {
    const std::pair<TestLevel, std::string> endings[] = {
        {OneBoat(), "next"}, {Jam(), "retry"}, {Jam(), "revive-coins"}};
    for (const auto& [level, wayOn] : endings) {
        SCOPED_TRACE(wayOn);
        PlayedGame game({.levels = {level, Jam()}, .level = 7, .pickers = 2});
        game.TapBoat("a");
        // Press and not Choose, whose half-second wait would let the level end before the picker
        // is armed.
        game.Press(c_Picker);
        game.Choose(wayOn);
        game.Wait(2);
        EXPECT_TRUE(game.Shows(c_PickerHint));
        // Since the picker is still armed, this tap calls the helicopter and spends one of the
        // two.
        game.TapBoat("b");
        EXPECT_EQ(Count(game, c_Picker), 1);
        EXPECT_TRUE(game.GetWorld().Find<BoatPickerHeli>());
        game.AwaitButton("restart");
        EXPECT_TRUE(game.CanPress(c_Picker));
    }
}

TEST(Magnet, WithNothingToPullItWarnsAndIsNotSpent) {
    PlayedGame game({.levels = {Elements()}, .level = 10, .pickers = 0, .magnets = 1});
    const auto expectWarning = [&](const char* part) {
        game.Choose(c_Magnet);
        game.Wait(0.5);
        EXPECT_THAT(game.State().texts, Contains(HasSubstr(part)));
        // The warning has to go away by itself, or the next check could find an old text.
        game.Wait(4);
        EXPECT_THAT(game.State().texts, Not(Contains(HasSubstr(part))));
    };
    expectWarning("to the quay");
    // Docking boat a changes the reason: there is a boat at the quay now, but nobody for the
    // magnet to pull.
    game.Play("a");
    expectWarning("passengers");
    ExpectRegularPlay(game);
    EXPECT_EQ(Count(game, c_Magnet), 1);
    EXPECT_THAT(game.Reports("sdk", "PowerUpUsed"), IsEmpty());
}

TEST(BoardElements, ALevelWithAKeyABarrierAndADispenserIsWonAtAnyFrameRate) {
    // At 4 frames a second a step is 0.25 s long, against about 0.013 s at 75, so anything that
    // moves a long way in one step is put to the test.
    for (const float frameRate : {75.f, 4.f}) {
        SCOPED_TRACE(frameRate);
        PlayedGame game({.levels = {Elements()}});
        game.SetFramesPerSecond(frameRate);
        game.Play("b");
        // Boat b has to stop at (2, 2), with the barrier still standing, until boat a clears the
        // key and the barrier.
        EXPECT_THAT(game.State().board,
                    Contains(AllOf(Field(&GameView::Boat::id, "b"), Field(&GameView::Boat::at, Int2(2, 2)))));
        EXPECT_EQ(game.State().barriers, 1);
        game.Play("a");
        EXPECT_EQ(game.State().keys, 0);
        EXPECT_EQ(game.State().barriers, 0);
        game.Win("bcd");
    }
}

TEST(BoardElements, ARestartInTheMiddleOfAnyFlightLeavesAFreshLevelThatCanBeWon) {
    const std::pair<const char*, std::function<void(PlayedGame&)>> flights[] = {
        {"darts", [](PlayedGame& game) { game.TapBoat("a"); }},
        {"helicopter", [](PlayedGame& game) { Pick(game, "b"); }},
        {"magnet",
         [](PlayedGame& game) {
             game.Play("ac");
             game.Choose(c_Magnet);
         }},
    };
    for (const auto& [name, launch] : flights) {
        // One game serves all five delays, and a flight may spend one power-up each time, so 9 of
        // each is plenty.
        PlayedGame game({.levels = {Elements()}, .level = 10, .pickers = 9, .magnets = 9});
        const auto fresh = game.State();
        for (const double delay : {0.0, 0.2, 0.4, 0.7, 1.2}) {
            SCOPED_TRACE(fmt::format("{} + {} s", name, delay));
            launch(game);
            // AwaitButton would add its own half second and spoil the short delays, so the wait is
            // done directly.
            game.WaitUntil([&] { return game.CanPress("restart"); }, 2);
            game.Wait(delay);
            game.Press("restart");
            // Checked before any further waiting: the restart itself must remove what is flying,
            // not leave it to finish.
            EXPECT_FALSE(game.GetWorld().Find<BoatPickerHeli>());
            EXPECT_FALSE(game.GetWorld().Find<GridBlockerDart>());
            game.Wait(3);
            const auto now = game.State();
            EXPECT_EQ(std::tuple(now.board.size(), now.keys, now.barriers),
                      std::tuple(fresh.board.size(), fresh.keys, fresh.barriers));
            EXPECT_THAT(now.slots, Each(Field(&GameView::Berth::boat, Eq(std::nullopt))));
            EXPECT_THAT(now.queues, Each(Pair(_, 0)));
        }
        // Equal counts could hide a stuck boat, so the level left by the last restart is also
        // played to its win.
        game.Win("abcd");
    }
}

}  // namespace
