#pragma once

#include <string>

#include "scenes/harbour/LevelFile.h"

/// The level's file, with one boat to a line.
std::string LevelText(const LevelFile& level);

/// The file of the campaign's level table.
std::string TableText();
