/*
 * Wraps the SDL and C library calls behind the data folder, the local time and the opening of
 * links. The functions share no state. They differ in how they fail: a missing folder throws,
 * while a link that won't open only logs a warning.
 */
#include "platform/system/System.h"

#include <SDL.h>

#include <ctime>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"

namespace System {

std::filesystem::path DataFolder(const std::string& gameName) {
    // SDL allocates the path, so SDL_free must release it, which happens after the returned path
    // has been built.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("Kestrune", gameName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("There is no folder to keep progress in: ") + SDL_GetError());
    return folder.get();
}

WallTime LocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Shifts UTC by the zone's offset, daylight saving included: 12:00 UTC with an offset of 7200
    // becomes 14:00.
    return WallTime(std::chrono::floor<WallTime::duration>(now.time_since_epoch()) +
                    std::chrono::seconds(local.tm_gmtoff));
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace System
