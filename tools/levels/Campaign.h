#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/Players.h"

/// The seed of the campaign that ships.
constexpr std::uint64_t c_CampaignSeed = 1;

struct GradedLevel {
    int number = 0;
    LevelFile level;
    Grade grade;
};

/// The steps that show a level's new element, if it brings one in after the tutorials.
std::vector<LevelFile::TutorialStep> LessonOf(int number);
/// The number of the last level that teaches something.
int LastTaughtLevel();

/// "007.json".
std::string FileNameOf(int number);

/// Deals boards from the level's recipe until one is kind, as hard as it should be, and solved. The result depends on
/// the seed and the number alone. Throws when the recipe asks for too much.
GradedLevel DealLevel(int number, std::uint64_t seed);

/// Deals several levels side by side. `onDealt` is called for each as it is ready, by one thread at a time.
void DealLevels(const std::vector<int>& numbers, std::uint64_t seed, int threads,
                const std::function<void(const GradedLevel&)>& onDealt);
