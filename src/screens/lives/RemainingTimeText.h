#pragma once

#include <string>

namespace Kestrune::UI {

/// "29:59" up to an hour, which itself reads "00:00". Above that "01:30:00", cut to eight characters once there are
/// days in front, or ">2 hr" in the simple format.
std::string RemainingTimeText(double seconds, bool isSimpleHourFormat);

}  // namespace Kestrune::UI
