#pragma once

#include "engine/base/Math.h"

/// The shape that a board's boats start in. Each fits any size and is the same left and right.
enum class Outline {
    Full,
    // Drawn by water that starts empty.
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

/// Such an outline shows only when its boats lie close.
constexpr bool IsDrawnByWater(Outline outline) { return outline > Outline::Full && outline < Outline::Islet; }

enum class Ground { Mooring, EmptyWater, Rock };

Ground GroundAt(Outline outline, Int2 size, Int2 cell);
