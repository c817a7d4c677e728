#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace Fairground {

/// The template of the shooter level in that file. Throws `LevelFileError` when the file is refused.
Template LoadShooterLevel(const std::string& resourcePath);

}  // namespace Fairground
