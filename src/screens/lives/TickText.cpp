/*
 * Converts a time to its decimal tick count and back, refusing text that ToTickText could not have
 * written for a supported date.
 */
#include "screens/lives/TickText.h"

#include <charconv>

namespace Kestrune::UI {

std::string ToTickText(WallTime time) { return std::to_string((time - c_EarliestTime).count()); }

std::optional<WallTime> ParseTickText(std::string_view text) {
    constexpr WallTime c_EndOfTime = std::chrono::local_days(std::chrono::year(10000) / 1 / 1);

    std::int64_t ticks = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, ticks);
    // The whole text must be digits: "12a" stops before the end, and an empty text is an error.
    if (error != std::errc() || end != last) return {};
    if (ticks < 0 || ticks >= (c_EndOfTime - c_EarliestTime).count()) return {};
    return c_EarliestTime + WallTime::duration(ticks);
}

}  // namespace Kestrune::UI
