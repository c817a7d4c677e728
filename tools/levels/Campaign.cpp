/*
 * Finds, for each level number, a board that meets its recipe, and can spread a list of levels
 * over threads. DealLevel draws boards from a random stream of the level's own until TryBoard
 * accepts one. TryBoard first judges the bare board, then seats passengers on it several times and
 * grades each seating. A level that passes gets its lesson and its solution before it is validated
 * and returned.
 */
#include "levels/Campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <mutex>

#include "levels/BoardDealer.h"
#include "levels/PassengerDealer.h"
#include "levels/Recipe.h"
#include "levels/Solver.h"

namespace {

constexpr int c_RewardedSlots = 2;
constexpr int c_MostBoards = 400;
constexpr int c_SeatingsPerBoard = 12;
constexpr int c_TuningGames = 1000;
constexpr int c_TrialGames = 200;
constexpr int c_MostSolverStates = 20'000;
constexpr double c_MostCarelessJams = 0.01;
constexpr double c_MostRestlessJams = 0.1;

/// Levels that were dealt again after a look at their opening picture, and how many times. Each time draws anew.
constexpr std::array<std::pair<int, int>, 1> c_DealtAgain{{{8, 1}}};

/// The first level of each element shows it in use, with a word. The taps name boats of the board that the seed deals.
struct Lesson {
    int number;
    std::vector<LevelFile::TutorialStep> steps;
};

// Entries stay in order of level number, because LastTaughtLevel reads the last one. The static is
// built once even when several dealing threads ask for it together.
const std::vector<Lesson>& Lessons() {
    static const std::vector<Lesson> lessons{
        {7, {{"g", "A tarpaulin hides a boat. Sail its neighbour away to uncover it!", 1.2f}}},
        {11, {{"b", "Rocks never move. Sail your boats around them!", 1.2f}}},
        {13,
         {{"f", "Let's reach a white boat. First, this one", 1.2f},
          {"h", "Now make way for it", 0.6f},
          {"k", "White boats drop their passengers off and sail away!", 0.6f}}},
        {17, {{"i", "Sail over the buoy to break the crates of its colour!", 1.2f}}},
        {23,
         {{"h", "A boathouse sends out a boat when its door is clear. Let's clear it!", 1.2f},
          {"k", "Keep going", 0.6f},
          {"g", "Now this one moves aside", 0.6f},
          {"b", "Almost there", 0.6f},
          {"a", "One more", 0.6f},
          {"d", "Sail this one away, and out comes the next boat!", 0.6f}}},
    };
    return lessons;
}

}  // namespace

std::vector<LevelFile::TutorialStep> LessonOf(int number) {
    const auto lesson = std::ranges::find(Lessons(), number, &Lesson::number);
    return lesson == Lessons().end() ? std::vector<LevelFile::TutorialStep>{} : lesson->steps;
}

int LastTaughtLevel() { return Lessons().back().number; }

namespace {

int TimesDealtAgain(int number) {
    const auto again = std::ranges::find(c_DealtAgain, number, &std::pair<int, int>::first);
    return again == c_DealtAgain.end() ? 0 : again->second;
}

/// Near enough to its aim that another sample of games would find it in its band as well.
bool IsOnTarget(const Grade& grade, const Recipe& recipe) {
    // The margin grows with the aim up to a cap: an aim of 0.05 allows 0.007 either way, and from
    // 0.18 upwards it stays at 0.02.
    return std::abs(grade.carelessWins - recipe.carelessWins) <= std::min(0.02, 0.002 + recipe.carelessWins / 10) &&
           recipe.carefulWins.Holds(grade.carefulWins) && grade.restlessJams <= c_MostRestlessJams;
}

std::optional<GradedLevel> TryBoard(int number, const Recipe& recipe, Random& random) {
    std::optional<LevelFile> level = DealBoard(recipe, random);
    if (!level) return std::nullopt;
    // With 200 games, 20 jams still pass and 21 do not. Jams are tested before any passengers are
    // seated, so a bad board costs no seatings.
    if (RestlessJamShare(*level, c_TrialGames, random) > c_MostRestlessJams) return std::nullopt;
    const CarelessGames games(*level, c_TuningGames, random);
    if (games.JamShare() > c_MostCarelessJams) return std::nullopt;

    level->openSlots = recipe.openSlots;
    level->rewardedSlots = c_RewardedSlots;
    // The games played on the bare board serve each seating, so only the passengers are dealt anew
    // here.
    for (int seating = 0; seating < c_SeatingsPerBoard; ++seating) {
        if (!DealPassengers(*level, recipe, games, random)) continue;
        // A first sieve by a sample of games. The grade below is a separate measurement and has to
        // hold the careful share in its band again.
        if (!recipe.carefulWins.Holds(CarefulWinShare(*level, c_TrialGames, random))) continue;
        const Grade grade = Grade::Of(*level);
        if (!IsOnTarget(grade, recipe)) continue;
        level->tutorial = LessonOf(number);
        // The cap on states bounds the search. An empty list of taps counts as unsolved, and the
        // next seating is tried.
        level->solution = Solve(*level, c_MostSolverStates).taps;
        if (level->solution.empty()) continue;
        level->Validate(FileNameOf(number));
        return GradedLevel{number, *level, grade};
    }
    return std::nullopt;
}

}  // namespace

std::string FileNameOf(int number) { return fmt::format("{:03}.json", number); }

GradedLevel DealLevel(int number, std::uint64_t seed) {
    const Recipe recipe = RecipeOf(number);
    // Drawing bits between the additions keeps the streams apart. Were the numbers simply added
    // up, level 8 dealt again once would draw the same as level 9. Nothing here depends on other
    // levels or on the thread.
    Random random(Random(Random(seed).Bits() + number).Bits() + TimesDealtAgain(number));
    for (int board = 0; board < c_MostBoards; ++board) {
        if (const auto dealt = TryBoard(number, recipe, random)) return *dealt;
    }
    throw std::runtime_error(fmt::format("level {}: none of {} boards met the recipe", number, c_MostBoards));
}

void DealLevels(const std::vector<int>& numbers, std::uint64_t seed, int threads,
                const std::function<void(const GradedLevel&)>& onDealt) {
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    const auto work = [&] {
        // Each worker takes the next index that nobody has taken, so levels are reported in the
        // order they finish, not in the order of the list. With no threads, nothing is dealt.
        for (std::size_t i = next++; i < numbers.size(); i = next++) {
            const GradedLevel dealt = DealLevel(numbers[i], seed);
            const std::scoped_lock lock(reporting);
            onDealt(dealt);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    // get() passes on what a worker threw. The remaining futures then wait for their workers as
    // they are destroyed, so the rest of the list is still dealt before the exception gets out.
    // They are declared after the counter and the mutex, so both outlive the workers.
    for (std::future<void>& worker : workers) worker.get();
}
