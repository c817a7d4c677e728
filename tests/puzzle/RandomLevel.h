#pragma once

#include "engine/base/Random.h"
#include "scenes/harbour/LevelFile.h"

/// A valid level with some of every element. It need not be one that can be won.
LevelFile RandomLevel(Random& random, Int2 size, int colorCount);
