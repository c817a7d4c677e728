#pragma once

#include "engine/base/Color.h"

/// The colour in which a popup writes a price.
constexpr Color PriceColor(bool isAffordable) { return isAffordable ? c_White : c_Red; }
