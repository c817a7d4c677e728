#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/WorldSetup.h"

// The stored form of a date and time: how many steps of 100 ns it lies after `c_EarliestTime`, in decimal.
namespace Kestrune::UI {

inline constexpr WallTime c_EarliestTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

std::string ToTickText(WallTime time);
/// Nothing for a text that is not a count of ticks within the years 1 to 9999.
std::optional<WallTime> ParseTickText(std::string_view text);

}  // namespace Kestrune::UI
