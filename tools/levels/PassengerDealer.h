#pragma once

#include "engine/base/Random.h"
#include "levels/Players.h"
#include "levels/Recipe.h"

/// Colours the boats of a board and seats their passengers, then swaps them about until the careless player wins about
/// as many of `games` as the recipe asks. False when it does not get there.
bool DealPassengers(LevelFile& level, const Recipe& recipe, const CarelessGames& games, Random& random);
