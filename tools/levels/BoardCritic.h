#pragma once

#include <optional>

#include "levels/Moorings.h"
#include "levels/Recipe.h"
#include "scenes/harbour/LevelFile.h"

/// How far a board is from what its recipe asks for. The dealer works to bring both figures down.
struct Critique {
    int faults = 0;     ///< A board with any is of no use: an idle element, a missing knot, too few boats.
    int blemishes = 0;  ///< Matters of taste: how full it is, the mix of boats, how many can leave at once.

    /// None for a board that simple play does not clear.
    static std::optional<Critique> Of(const LevelFile& level, const Recipe& recipe, const Moorings& moorings);
};

bool Overlap(const Footprint& a, const Footprint& b);
/// The cells between a bow and the edge of the board.
Footprint LaneAhead(const Footprint& area, Facing facing, Int2 boardSize);
