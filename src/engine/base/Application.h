#pragma once

#include <string>

/// What the program is and what it runs on.
namespace Application {

enum class Platform { Desktop, Android };

#if defined(__ANDROID__)
inline constexpr Platform c_Platform = Platform::Android;
#else
inline constexpr Platform c_Platform = Platform::Desktop;
#endif

/// "1.0.0".
std::string Version();

}  // namespace Application
