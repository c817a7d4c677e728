#pragma once

namespace Kestrune::UI {

/// The amount of lives that is shown and reported while they are unlimited.
inline constexpr int c_InfiniteLives = -1;

}  // namespace Kestrune::UI
