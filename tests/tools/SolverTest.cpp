/*
 * Checks the solver, the fault finder for stored solutions and the simulated players on boards
 * small enough to work out by hand. Two helpers supply the boards: one turns on the number of
 * slots, the other on a slide. The numbers passed to Solve limit its search, which is how giving
 * up is told apart from proving a level impossible.
 */
#include "levels/Solver.h"

#include <gmock/gmock.h>

#include "levels/Players.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Verdict = SolverResult::Verdict;

/// "a" and "b" carry each other's passengers. "c" is covered, behind "a".
LevelFile Swap(int openSlots) {
    LevelFile level = LevelFile::Parse(R"({"size": [4, 4], "slots": {"open": 1, "rewarded": 0}, "boats": [
        {"id": "a", "at": [0, 2], "facing": "up", "length": 2, "color": "red", "passengers": ["blue", "blue", "blue", "blue"]},
        {"id": "b", "at": [3, 2], "facing": "up", "length": 2, "color": "blue", "passengers": ["red", "red", "red", "red"]},
        {"id": "c", "at": [0, 0], "facing": "up", "length": 2, "color": "colorless", "hidden": true, "passengers": []}]})",
                                       "swap");
    // Replaces the 1 in the text above. With one slot, the first boat waits there for passengers
    // that only the other can bring; with two, both dock and fill each other, and "c" comes free.
    level.openSlots = openSlots;
    return level;
}

/// Four boats in a ring, each in the way of the one behind. Only "a" has room to slide, which frees "d".
LevelFile Knot() {
    // Boats extend from "at" towards larger x or y, and up means larger y. "a" covers (0,3) and
    // (1,3) and is stopped by "b" at (3,3), which leaves it one free cell. Once it has slid there,
    // (0,3) is empty and "d" can leave upwards, then "c" to the left, then "b" downwards.
    return LevelFile::Parse(R"({"size": [5, 4], "slots": {"open": 1, "rewarded": 0}, "boats": [
        {"id": "a", "at": [0, 3], "facing": "right", "length": 2, "color": "colorless", "passengers": []},
        {"id": "b", "at": [3, 2], "facing": "down", "length": 2, "color": "colorless", "passengers": []},
        {"id": "c", "at": [1, 1], "facing": "left", "length": 3, "color": "colorless", "passengers": []},
        {"id": "d", "at": [0, 1], "facing": "up", "length": 2, "color": "colorless", "passengers": []}]})",
                            "knot");
}

// "a" appears twice: the first tap slides it, the last one lets it leave.
TEST(Solver, OpensAKnotWithASlide) { EXPECT_THAT(Solve(Knot(), 100).taps, ElementsAre("a", "d", "c", "b", "a")); }

TEST(Solver, TellsAnImpossibleLevelFromASearchCutShort) {
    EXPECT_EQ(Solve(Swap(1), 100).verdict, Verdict::Impossible);
    EXPECT_EQ(Solve(Swap(2), 1).verdict, Verdict::GaveUp);
    EXPECT_EQ(Solve(Swap(2), 100).verdict, Verdict::Solved);
}

TEST(Solver, BeginsWithTheTutorialsTaps) {
    // The board is won from either boat, so only the tutorial can decide which comes first.
    for (const std::string first : {"a", "b"}) {
        LevelFile level = Swap(2);
        level.tutorial = {{first}};
        EXPECT_EQ(Solve(level, 100).taps.at(0), first);
    }
}

TEST(Solver, NamesWhatIsWrongWithASolution) {
    LevelFile withKey = Swap(2);
    withKey.keys = {{{1, 1}}};
    LevelFile crowded = Swap(2);
    crowded.waiting.assign(37, ItemColor::blue);
    LevelFile guided = Swap(2);
    guided.tutorial = {{"b"}};

    const struct {
        LevelFile level;
        std::vector<std::string> taps;
        const char* fault;
    } cases[] = {
        {Swap(2), {"a", "b"}, "do not win"}, {Swap(1), {"a", "b", "c"}, "tap 2 (\"b\"): the level is already lost"},
        {Swap(2), {"c"}, "covered"},         {Swap(2), {"a", "a"}, "no such boat"},
        {Swap(2), {"z"}, "no such boat"},    {withKey, {"a", "b", "c"}, "key"},
        {crowded, {"a"}, "queue"},           {guided, {"a", "b", "c"}, "tutorial"},
    };
    for (const auto& [level, taps, fault] : cases) {
        EXPECT_THAT(FaultOfSolution(level, taps).value_or(""), HasSubstr(fault));
    }
}

TEST(Players, TheCarelessOneWinsAsOftenAsItsChancesSay) {
    // With two slots it loses exactly when its second boat is not the partner of its first.
    const LevelFile level = LevelFile::Parse(R"({"size": [4, 2], "slots": {"open": 2, "rewarded": 0}, "boats": [
        {"id": "a", "at": [0, 0], "facing": "up", "length": 2, "color": "red", "passengers": ["blue", "blue", "blue", "blue"]},
        {"id": "b", "at": [1, 0], "facing": "up", "length": 2, "color": "blue", "passengers": ["red", "red", "red", "red"]},
        {"id": "c", "at": [2, 0], "facing": "up", "length": 2, "color": "pink", "passengers": ["cyan", "cyan", "cyan", "cyan"]},
        {"id": "d", "at": [3, 0], "facing": "up", "length": 2, "color": "cyan", "passengers": ["pink", "pink", "pink", "pink"]}]})",
                                             "pairs");
    const Grade grade = Grade::Of(level);
    // Any first boat will do. One of the three others is its partner, and once that pair has left,
    // the remaining two are partners as well, which gives 1/3. The tolerance allows for the share
    // being found by playing random games.
    EXPECT_NEAR(grade.carelessWins, 1.0 / 3, 0.02);
    EXPECT_EQ(grade.carefulWins, 1);
}

}  // namespace
