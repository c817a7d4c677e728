/*
 * Works out what a level should be from its number alone, so the same number gives the same recipe
 * each time. RecipeOf gets the board from Ingredients, which reads a fixed row for levels 4 to 25
 * and afterwards joins a size from one table with a theme from another. KindOf then sorts the
 * level by its number and by whether its row has an icon, and that kind decides the bonus, the
 * fill and the win targets. CarelessBandOf sorts with the same KindOf, so its bands and the
 * targets in RecipeOf have to be changed together.
 */
#include "levels/Recipe.h"

#include <algorithm>
#include <array>

namespace {

using enum Outline;
using enum Symmetry;

// Level 5 is a multiple of c_HardEvery as well, but it comes before this one and stays gentle.
constexpr int c_FirstHardLevel = 10;
// Also the length of a run in PlaceInRun, so c_StepsUp needs this many entries.
constexpr int c_HardEvery = 5;
constexpr int c_BossEvery = 20;
// After this level the ordinary ones switch to lower targets, in RecipeOf and CarelessBandOf
// alike.
constexpr int c_LastEarlyLevel = 40;
constexpr int c_LeastReward = 20;
/// For each stretch between two bosses. The hard levels and the bosses pay a bonus on top, which at the last boss
/// comes to the largest reward of all: 60 coins.
constexpr int c_RewardStep = 5;
constexpr int c_HardBonus = 10;
constexpr int c_BossBonus = 20;

// The opening brings in one thing at a time, so each of its levels has a row: size, colours, open slots, and the rest.
const std::array<Recipe, 22> c_Opening{{
    /*  4 */ {{5, 6}, 4, 4, Full, HalfTurn},
    /*  5 */ {{6, 6}, 4, 4, Rounded, Mirror, {.waitingPairs = 2}},
    /*  6 */ {{6, 7}, 4, 4, Full, None},
    /*  7 */ {{6, 7}, 4, 4, Rounded, HalfTurn, {.hidden = 3}, "element-hidden"},
    /*  8 */ {{7, 7}, 4, 4, Lagoon, HalfTurn, {.hidden = 2}},
    /*  9 */ {{6, 8}, 5, 4, Full, HalfTurn, {.hidden = 2}},
    /* 10 */ {{7, 8}, 5, 4, Full, None},
    /* 11 */ {{6, 8}, 4, 4, Islet, Mirror, {}, "element-rocks"},
    /* 12 */ {{7, 8}, 5, 4, Bay, None, {.hidden = 3}},
    /* 13 */ {{7, 6}, 4, 4, Full, Mirror, {.colorless = 2}, "element-colorless"},
    /* 14 */ {{7, 9}, 5, 4, Cove, HalfTurn, {.colorless = 2, .knot = true}},
    /* 15 */ {{8, 8}, 6, 4, Rounded, None, {.hidden = 4}},
    /* 16 */ {{8, 9}, 6, 5, Cross, Mirror, {.waitingPairs = 3}},
    /* 17 */ {{6, 7}, 4, 4, Full, None, {.keys = 1}, "element-keys"},
    /* 18 */ {{7, 8}, 5, 4, Islet, None, {.hidden = 3, .keys = 1}},
    /* 19 */ {{8, 9}, 6, 5, Lagoon, HalfTurn, {.colorless = 2, .knot = true}},
    /* 20 */ {{9, 10}, 6, 4, Islet, Mirror, {.hidden = 5, .keys = 1}},
    /* 21 */ {{8, 8}, 4, 4, Diamond, Mirror, {.waitingPairs = 2}},
    /* 22 */ {{8, 9}, 5, 4, Strait, HalfTurn, {.hidden = 4, .knot = true}},
    /* 23 */ {{7, 7}, 4, 4, Full, None, {.dispensers = 1}, "element-dispenser"},
    /* 24 */ {{8, 8}, 5, 4, Rounded, None, {.colorless = 1, .dispensers = 2}},
    /* 25 */ {{8, 10}, 6, 4, Ring, HalfTurn, {.keys = 1}},
}};

// The part of a later level that does not depend on its size. Ingredients pairs it with a Scale.
struct Theme {
    Outline outline;
    Symmetry symmetry;
    Elements elements;
};

// Later levels take these in turn. There are 17, so a theme comes back on another size and difficulty each time.
constexpr std::array<Theme, 17> c_Themes{{
    {Diamond, Mirror, {.hidden = 4, .waitingPairs = 2}},
    {Horseshoe, None, {.keys = 1}},
    {Full, HalfTurn, {.colorless = 2, .knot = true}},
    {Bay, Mirror, {.hidden = 3, .dispensers = 1}},
    {Rounded, None, {.keys = 2}},
    {Twins, HalfTurn, {.waitingPairs = 3}},
    {Lagoon, Mirror, {.hidden = 6, .knot = true}},
    {Full, None, {.colorless = 1, .dispensers = 2}},
    {Cross, HalfTurn, {.hidden = 3, .colorless = 2}},
    {Islet, None, {.keys = 1, .dispensers = 1}},
    {Arrow, Mirror, {.colorless = 3}},
    {Cove, None, {.hidden = 4, .keys = 1, .knot = true}},
    {Strait, HalfTurn, {.dispensers = 2, .waitingPairs = 2}},
    {Ring, Mirror, {.hidden = 5}},
    {Full, None, {.hidden = 4, .colorless = 1, .keys = 2, .dispensers = 1}},
    {Reef, HalfTurn, {.waitingPairs = 4, .knot = true}},
    {Rounded, Mirror, {.colorless = 2, .keys = 1}},
}};

// The bosses after the first, which have the largest board.
constexpr std::array<Theme, 4> c_BossThemes{{
    {Full, Mirror, {.hidden = 6, .colorless = 2, .dispensers = 1}},
    {Islet, HalfTurn, {.hidden = 4, .keys = 2, .waitingPairs = 3}},
    {Twins, HalfTurn, {.hidden = 6, .colorless = 2, .dispensers = 2}},
    {Full, None, {.hidden = 7, .colorless = 2, .keys = 2, .dispensers = 2}},
}};

struct Scale {
    Int2 size;
    int colors;
    int openSlots;
};

// They climb this ladder by a saw-tooth: each run of five starts a little higher than the run before.
constexpr std::array<Scale, 11> c_Scales{{
    {{7, 8}, 5, 4},
    {{8, 8}, 5, 4},
    {{7, 10}, 6, 5},
    {{8, 9}, 5, 4},
    {{8, 10}, 6, 4},
    {{9, 9}, 6, 5},
    {{9, 10}, 7, 5},
    {{8, 12}, 6, 4},
    {{9, 11}, 7, 5},
    {{10, 11}, 6, 4},
    {{10, 12}, 7, 5},
}};

/// From 0 for the level after a hard one to 4 for the next hard one.
int PlaceInRun(int number) { return (number - 1) % c_HardEvery; }
double Progress(int number) { return static_cast<double>(number) / c_CampaignLength; }

// Fills in the board and the icon only. The kind, reward, fill and win targets keep their defaults
// until RecipeOf sets them, and a tutorial gets an empty recipe.
Recipe Ingredients(int number) {
    const int row = number - c_TutorialLength - 1;
    if (row < 0) return {};
    if (row < std::ssize(c_Opening)) return c_Opening[row];

    // Counts from 0 at level 26, the first one past the opening.
    const int later = row - static_cast<int>(c_Opening.size());
    const int lastScale = static_cast<int>(c_Scales.size()) - 1;
    // The third level of a run eases off before the climb to the hard one. For levels 41 to 45,
    // later goes from 15 to 19, so they take steps 1, 3, 2, 4 and 6.
    constexpr std::array c_StepsUp{0, 2, 1, 3, 5};
    constexpr int c_LevelsPerStep = 12;
    // The cap keeps the index on the ladder: level 100 comes to 6 + 5 = 11, while the last scale
    // is 10.
    const int step = std::min(later / c_LevelsPerStep + c_StepsUp[PlaceInRun(number)], lastScale);
    const bool isBoss = number % c_BossEvery == 0;
    const Scale& scale = c_Scales[isBoss ? lastScale : step];
    // At levels 40, 60, 80 and 100, later is 14, 34, 54 and 74, which gives boss themes 0 to 3. At
    // level 120 it would give 4, and at() would throw. A boss still uses up a turn of c_Themes, so
    // level 41 goes on with theme 15.
    const Theme& theme = isBoss ? c_BossThemes.at(later / c_BossEvery) : c_Themes[later % c_Themes.size()];
    return {scale.size, scale.colors, scale.openSlots, theme.outline, theme.symmetry, theme.elements};
}

LevelKind KindOf(int number) {
    if (number <= c_TutorialLength) return LevelKind::Tutorial;
    // An icon makes a level gentle whatever its number, as with 11, 13, 17 and 23. Giving one to a
    // row at a multiple of 5 would stop that level from being hard or a boss.
    if (number < c_FirstHardLevel || !Ingredients(number).icon.empty()) return LevelKind::Gentle;
    // Has to come before the test for hard levels, since a multiple of 20 is also one of 5.
    if (number % c_BossEvery == 0) return LevelKind::Boss;
    return number % c_HardEvery == 0 ? LevelKind::Hard : LevelKind::Ordinary;
}

}  // namespace

Recipe RecipeOf(int number) {
    Recipe recipe = Ingredients(number);
    recipe.kind = KindOf(number);
    // The 1 taken off lets a boss pay the rate of the stretch it closes: before any bonus, level
    // 20 pays 20 and level 21 pays 25.
    recipe.reward = c_LeastReward + c_RewardStep * ((number - 1) / c_BossEvery);
    recipe.fillPercent = 88;
    switch (recipe.kind) {
        case LevelKind::Tutorial: break;
        case LevelKind::Gentle:
            recipe.fillPercent = 82;
            // Falls from 0.974 at level 4 to 0.904 at level 9. A level that brings in an element
            // stays at 0.95 however late it comes.
            recipe.carelessWins = recipe.icon.empty() ? 1.03 - Progress(number) * 1.4 : 0.95;
            recipe.carefulWins.least = 0.99;
            break;
        case LevelKind::Ordinary:
            // Level 12 is at place 1 of its run: 0.90 - 0.08 - 0.042 = 0.778. Level 99 is at place
            // 3: 0.63 - 0.24 - 0.188 = 0.202. Both lie within the bands of CarelessBandOf.
            recipe.carelessWins = number <= c_LastEarlyLevel
                                      ? 0.90 - 0.08 * PlaceInRun(number) - 0.35 * Progress(number)
                                      : 0.63 - 0.08 * PlaceInRun(number) - 0.19 * Progress(number);
            recipe.carefulWins.least = number <= c_LastEarlyLevel ? 0.9 : 0.75;
            break;
        case LevelKind::Hard:
            recipe.reward += c_HardBonus;
            // Goes from 0.098 at level 10 down to 0.0385 at level 95.
            recipe.carelessWins = 0.105 - 0.07 * Progress(number);
            recipe.carefulWins = number <= c_LastEarlyLevel ? WinBand{0.8, 1} : WinBand{0.55, 0.95};
            break;
        case LevelKind::Boss:
            recipe.reward += c_BossBonus;
            recipe.carelessWins = 0.01;
            recipe.carefulWins = {0.4, 0.85};
            break;
    }
    // Comes after the switch so that it adds to the fill the kind has chosen: 82 becomes 88, and
    // 88 becomes 94.
    if (IsDrawnByWater(recipe.outline)) recipe.fillPercent += 6;
    return recipe;
}

WinBand CarelessBandOf(int number) {
    switch (KindOf(number)) {
        case LevelKind::Ordinary: return number <= c_LastEarlyLevel ? WinBand{0.45, 0.90} : WinBand{0.15, 0.60};
        case LevelKind::Hard: return {0.02, 0.12};
        case LevelKind::Boss: return {0, 0.02};
        // Tutorials and gentle levels.
        default: return {0.85, 1};
    }
}
