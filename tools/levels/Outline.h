#pragma once

#include "engine/base/Math.h"

/// The shape that a board's boats start in. Each fits any size and is the same left and right.
enum class Outline {
    // Drawn by water that starts empty.
    Full,
    Rounded,
    Diamond,
    Lagoon,
    Arrow,
    // Drawn by rocks.
    Islet,
    Twins,
    Ring,
    Cove,
    Bay,
    Cross,
    Strait,
    Horseshoe,
    Reef,
};

enum class Ground { Mooring, EmptyWater, Rock };

Ground GroundAt(Outline outline, Int2 size, Int2 cell);
