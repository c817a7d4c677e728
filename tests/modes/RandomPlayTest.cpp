/*
 * Plays whole games by random touches and checks after each burst that the player can still get
 * back to an ordinary level whose screen agrees with the game's state. Each game draws its touches
 * from a generator with a fixed seed, so a failing seed and round can be played again. One game
 * lives through the rounds of its seed, so each burst starts where the last recovery ended.
 */
#include <random>

#include "modes/PlayedGame.h"

using namespace TestLevels;
using testing::Contains, testing::IsEmpty, testing::IsSupersetOf, testing::Not;

namespace {

constexpr int c_Games = 6;
constexpr int c_TouchesPerRound = 25;
constexpr int c_Rounds = 6;

/// Taps buttons, boats and water, mostly without waiting for anything to come to rest.
std::string TouchAtRandom(PlayedGame& game, std::mt19937& random) {
    constexpr double c_Pauses[] = {0, 0, 0.05, 0.15, 0.3, 0.6, 1.2, 3.2};
    const GameView view = game.State();
    std::string touched = "water";
    // Of the eight kinds, three tap a boat, four press a button and one taps water. With an empty
    // board, kinds 0 to 2 go on to the buttons, and with no buttons they end at the water, so the
    // remainders below never divide by zero.
    const auto kind = random() % 8;
    if (kind < 3 && !view.board.empty()) {
        game.TapBoat(touched = view.board[random() % view.board.size()].id);
    } else if (kind < 7 && !view.buttons.empty()) {
        game.Press(touched = view.buttons[random() % view.buttons.size()]);
    } else {
        game.TapWater();
    }
    const double pause = c_Pauses[random() % std::size(c_Pauses)];
    game.Wait(pause);
    return fmt::format("{} {}, ", touched, pause);
}

/// Answers whatever is on the screen as a patient player would, until a level is in plain play.
bool FindWayBackToPlay(PlayedGame& game) {
    constexpr const char* c_Answers[] = {"ad-close", "boss-accept",    "claim", "next",     "retry", "cancel",
                                         "close",    "settings-close", "ok",    "tab-home", "start"};
    constexpr const char* c_Guided[] = {"boat_picker", "passenger_magnet"};
    const auto pressAny = [&](const auto& names) {
        // The first name that can be pressed wins, so the order of a list ranks its answers:
        // "claim" goes before "next".
        const auto name = std::ranges::find_if(names, [&](const char* each) { return game.CanPress(each); });
        if (name != std::end(names)) game.Press(*name);
        return name != std::end(names);
    };
    for (int answers = 0; answers < 12; ++answers) {
        game.Wait(2);
        if (pressAny(c_Answers)) continue;
        if (game.CanPress("restart") && GameView::IsAtRest() && game.State().state == "Started") return true;
        // Power-ups are pressed only while restart is out of reach, so a level in play that has
        // yet to settle is left its power-ups.
        if (!game.CanPress("restart")) pressAny(c_Guided);
        game.Wait(0.5);
        game.TapWater();
    }
    return false;
}

TEST(RandomPlay, NoRunOfTouchesLeadsToAnErrorADeadEndOrAScreenOfMixedParts) {
    for (int seed = 0; seed < c_Games; ++seed) {
        std::mt19937 random(seed);
        // Odd seeds start at level 15, and seeds 0, 2 and 4 at levels 5, 7 and 9, so games begin
        // on both sides of the level 6 threshold checked below.
        PlayedGame game({.levels = {OneBoat(), Jam(), AsBoss(OneBoat()), Elements(), Jam(1), AsBoss(Jam())},
                         .level = seed % 2 ? 15 : 5 + seed % 6,
                         .coins = 400,
                         .pickers = seed % 3 - 1,
                         .magnets = seed % 5 - 1});
        for (int round = 0; round < c_Rounds; ++round) {
            std::string touches = fmt::format("seed {}, round {}: ", seed, round);
            for (int touch = 0; touch < c_TouchesPerRound; ++touch) touches += TouchAtRandom(game, random);
            SCOPED_TRACE(touches);
            ASSERT_TRUE(FindWayBackToPlay(game)) << game.State().state << testing::PrintToString(game.State().buttons);

            const GameView view = game.State();
            ASSERT_THAT(view.buttons, IsSupersetOf({"home", "settings", "lives"}));
            ASSERT_THAT(view.texts, IsSupersetOf({fmt::format("Level {}", view.level), std::to_string(view.coins)}));
            ASSERT_THAT(view.texts, Not(Contains("Leaderboard")));
            ASSERT_EQ(game.CanPress("skip"), view.level % 3 == 0);
            ASSERT_EQ(game.CanPress("boat_picker"), view.level >= 6);
            ASSERT_THAT(view.slots, Not(IsEmpty()));
        }
    }
}

}  // namespace
