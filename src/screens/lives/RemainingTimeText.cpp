/*
 * Formats a countdown as minutes and seconds, adding hours and days only when the time is longer
 * than an hour.
 */
#include "screens/lives/RemainingTimeText.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Kestrune::UI {

std::string RemainingTimeText(double seconds, bool isSimpleHourFormat) {
    constexpr int c_Hour = 3600;
    constexpr int c_Day = 24 * c_Hour;
    constexpr int c_LongestText = 8;

    // Negative times count as 0 and fractions are cut off, so 59.9 seconds read "00:59".
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.0));
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    if (seconds <= c_Hour) return minutesAndSeconds;
    // Rounds to the nearest hour instead of cutting: 6000 seconds are 1.67 hours and give ">2 hr".
    if (isSimpleHourFormat) return fmt::format(">{} hr", std::llrint(seconds / c_Hour));

    const std::string days = whole >= c_Day ? fmt::format("{}.", whole / c_Day) : "";
    return fmt::format("{}{:02}:{}", days, whole % c_Day / c_Hour, minutesAndSeconds).substr(0, c_LongestText);
}

}  // namespace Kestrune::UI
