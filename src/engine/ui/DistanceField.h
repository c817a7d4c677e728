#pragma once

#include <vector>

#include "engine/base/Math.h"

/// For each cell of a mask, row by row, the distance in cells to the mask's edge: positive inside, negative outside.
std::vector<float> SignedDistances(const std::vector<bool>& mask, Int2 size);
