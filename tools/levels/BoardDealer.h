#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "levels/Recipe.h"
#include "scenes/harbour/LevelFile.h"

/// Lays out the recipe's rocks, dispensers, barriers, keys, boats and covers so that the board can be cleared and every
/// element is in the way of something. The boats have no colours or passengers yet. Some deals come to nothing.
std::optional<LevelFile> DealBoard(const Recipe& recipe, Random& random);

/// `LevelFile::AllBoats`, to be changed.
std::vector<LevelFile::Boat*> BoatsOf(LevelFile& level);
