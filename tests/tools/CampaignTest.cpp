/*
 * Checks the shipped campaign from three sides: the flags and rewards in its table, the boards and
 * their solutions, and whether dealing and writing give the same text as the stored files. Levels
 * count from 1 and table entries from 0, so level n is entries[n - 1] throughout. Boards are
 * judged by the solver, by simulated careless games and by plain counts.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/storage/Resources.h"
#include "levels/LevelText.h"
#include "levels/Recipe.h"
#include "levels/Solver.h"
#include "scenes/LevelTableFile.h"
#include "tools/ShippedLevels.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Takes the first level of each chapter, so an entry's index is its chapter's index. A chapter
// without levels makes at(0) throw.
std::vector<Kestrune::Core::GameLevel> TableEntries() {
    std::vector<Kestrune::Core::GameLevel> entries;
    for (const auto& chapter : LevelTableFile::Read("levels/table.json").table.m_LevelGroups) {
        entries.push_back(chapter.m_SubLevels.at(0));
    }
    return entries;
}

// The names must equal the icon names in the table, because both end up as keys of maps that are
// compared with the same expectation.
std::set<std::string> ElementsOf(const LevelFile& level) {
    std::set<std::string> elements;
    for (const LevelFile::Boat* boat : level.AllBoats()) {
        if (boat->hidden) elements.insert("element-hidden");
        if (boat->color == ItemColor::colorless) elements.insert("element-colorless");
    }
    if (!level.locked.empty()) elements.insert("element-rocks");
    if (!level.keys.empty()) elements.insert("element-keys");
    if (!level.dispensers.empty()) elements.insert("element-dispenser");
    return elements;
}

/// Without dispensers a departure never blocks another boat, so their order makes no difference.
bool NeedsASlide(const LevelFile& level) {
    BoardModel board(level);
    std::vector<int> free;
    // The boats that can leave are listed again after each tap, since a departure can clear the
    // way for others. Boats that remain once the list is empty are stuck unless one of them
    // slides.
    for (board.ListBoats(BoardModel::Move::Leave, free); !free.empty();
         board.ListBoats(BoardModel::Move::Leave, free)) {
        board.Tap(free.front());
    }
    return level.dispensers.empty() && board.BoatsLeft() > 0;
}

TEST(Campaign, BringsInOneElementAtATimeWithItsIcon) {
    const auto entries = TableEntries();
    std::map<std::string, int> firstSeen, announced;
    for (int number = 1; number <= std::ssize(entries); ++number) {
        // emplace keeps the first level an element is seen on, while the assignment below keeps
        // the last level that announces it. An icon announced twice would therefore show up with
        // the wrong number.
        for (const std::string& element : ElementsOf(ShippedLevel(number))) firstSeen.emplace(element, number);
        if (const std::string& icon = entries[number - 1].m_NewElementIcon; !icon.empty()) announced[icon] = number;
    }
    const std::map<std::string, int> expected{{"element-hidden", 7},
                                              {"element-rocks", 11},
                                              {"element-colorless", 13},
                                              {"element-keys", 17},
                                              {"element-dispenser", 23}};
    EXPECT_EQ(firstSeen, expected);
    EXPECT_EQ(announced, expected);

    // Each is shown in use on its first level, whose steps are used and which the random loop never draws.
    const int finalTutorialIndex = LevelTableFile::Read("levels/table.json").table.m_FinalTutorialLevel;
    for (const auto& [element, number] : expected) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(ShippedLevel(number).tutorial.empty());
        EXPECT_TRUE(entries[number - 1].m_IsTutorialLevel);
        // The table's value is an index from 0: level 23 passes when it is at least 22.
        EXPECT_LE(number - 1, finalTutorialIndex);
    }
}

TEST(Campaign, HasFullVariedBoardsWithSoundSolutions) {
    int knots = 0;
    int largest = 0;
    std::vector<std::pair<int, int>> sizes;
    for (int number = 1; number <= c_CampaignLength; ++number) {
        SCOPED_TRACE(number);
        const LevelFile level = ShippedLevel(number);
        EXPECT_EQ(FaultOfSolution(level, level.solution), std::nullopt);
        EXPECT_EQ(level.tutorial.empty(), number > 3 && LessonOf(number).empty());
        EXPECT_LE(level.BoatColors().size(), 7u);
        EXPECT_THAT(level.openSlots, AllOf(Ge(4), Le(5)));
        EXPECT_EQ(level.rewardedSlots, 2);

        int covered = 0;
        for (const LevelFile::Boat& boat : level.boats) covered += boat.length;
        // Boats are one cell wide, so their lengths add up to covered cells. A 10 by 12 board with
        // 5 rocks has 115 open cells and needs 69 of them covered.
        const auto open = level.size.x * level.size.y - std::ssize(level.locked);
        EXPECT_TRUE(number < 10 || covered >= 0.6 * open) << covered << " of " << open;

        sizes.emplace_back(level.size.x, level.size.y);
        // The first test keeps end() - 5 inside the vector. From level 5 on, any five levels in a
        // row must have at least three different sizes.
        EXPECT_TRUE(number < 5 || std::set(sizes.end() - 5, sizes.end()).size() >= 3);
        knots += NeedsASlide(level);
        largest += level.size == Int2(10, 12) && level.boats.size() >= 35;
    }
    EXPECT_GE(knots, 15);
    EXPECT_GE(largest, 1);
}

TEST(Campaign, IsAsHardAsItsTableSays) {
    const auto entries = TableEntries();
    // The loop below indexes the table by level number, so a wrong count has to stop the test.
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(LevelTableFile::Read("levels/table.json").loopStart, 20);
    // One generator with a fixed seed serves all levels in turn, so a change to one level's games
    // also shifts the draws of the levels after it.
    Random random(77);
    for (int number = 1; number <= c_CampaignLength; ++number) {
        const auto& entry = entries[number - 1];
        EXPECT_EQ(entry.m_IsBossLevel, number % 20 == 0) << number;
        // Hard levels are 10, 15, 25, 30, 35, 45 and so on; 20 and 40 are bosses instead.
        EXPECT_EQ(entry.m_IsHardLevel, number >= 10 && number % 5 == 0 && number % 20 != 0) << number;
        EXPECT_THAT(entry.m_CurrencyReward, AllOf(Ge(20), Le(60))) << number;
        if (entry.m_IsHardLevel || entry.m_IsBossLevel) {
            EXPECT_GT(entry.m_CurrencyReward, entries[number - 2].m_CurrencyReward) << number;
        }

        const LevelFile level = ShippedLevel(number);
        const double wins = CarelessGames(level, 1500, random).WinShare(level);
        EXPECT_TRUE(CarelessBandOf(number).Holds(wins)) << "level " << number << " is won " << wins;
    }
}

/// Dealing is slow enough for the campaign to be cut into stretches that are dealt side by side.
class DealtStretch : public testing::TestWithParam<int> {};

TEST_P(DealtStretch, IsDealtAgainFromItsSeedOnAnyNumberOfThreads) {
    constexpr int c_LevelsInStretch = 10;
    std::vector<int> numbers;
    for (int number = GetParam(); number < GetParam() + c_LevelsInStretch && number <= c_CampaignLength; ++number) {
        numbers.push_back(number);
    }
    // Neighbouring stretches alternate between one and two threads: a start of 14 gives 1 + 1 % 2
    // = 2, and 24 gives 1 + 2 % 2 = 1.
    const int threads = 1 + GetParam() / c_LevelsInStretch % 2;
    std::size_t dealtCount = 0;
    DealLevels(numbers, c_CampaignSeed, threads, [&](const GradedLevel& dealt) {
        ++dealtCount;
        EXPECT_EQ(LevelText(dealt.level), Resources::Read(ShippedPathOf(dealt.number))) << dealt.number;
    });
    // The comparison sits in the callback, so a level that was never handed over would go
    // unnoticed without this count.
    EXPECT_EQ(dealtCount, numbers.size());
}

INSTANTIATE_TEST_SUITE_P(FromLevel, DealtStretch, testing::Range(c_TutorialLength + 1, c_CampaignLength + 1, 10),
                         testing::PrintToStringParamName());

TEST(Campaign, HasTheTableThatTheToolWrites) { EXPECT_EQ(TableText(), Resources::Read("levels/table.json")); }

// Reading and writing back must give the same text, so a field that is lost on the way shows as a
// difference.
TEST(LevelText, KeepsEverythingOfALevel) {
    for (int number = 1; number <= c_CampaignLength; ++number) {
        EXPECT_EQ(LevelText(ShippedLevel(number)), Resources::Read(ShippedPathOf(number)));
    }
}

}  // namespace
