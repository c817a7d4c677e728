#pragma once

#include <string>
#include <vector>

#include "levels/Players.h"

/// An SVG picture of how the model players fare over the campaign. The first grade is that of level 1.
std::string DifficultyPlot(const std::vector<Grade>& grades);
