#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/WorldSetup.h"

/// What a world's setup takes from the machine.
namespace System {

/// The user's data folder for one of our games, created if need be: `$XDG_DATA_HOME/Kestrune/<gameName>/`. Throws when
/// there is none to be had.
std::filesystem::path DataFolder(const std::string& gameName);

/// The date and time that the user's clock shows.
WallTime LocalTime();

/// Shows an address in the user's browser.
void OpenUrl(const std::string& url);

}  // namespace System
