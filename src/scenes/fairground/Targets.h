#pragma once

#include "scenes/fairground/StallFile.h"

class SceneObject;

namespace Fairground {

/// A target standing on `shelf`. Its object is at the middle of its face.
SceneObject& AddTarget(SceneObject& shelf, const StallFile::Target& target);

}  // namespace Fairground
