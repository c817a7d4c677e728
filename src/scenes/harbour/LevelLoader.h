#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "puzzle/board/LevelLayoutData.h"
#include "scenes/harbour/LevelFile.h"

namespace Harbour {

/// The puzzle's template loader. Throws an error that gives the file, the element and the reason when it is refused.
Template LoadPuzzleLevel(const std::string& resourcePath);

/// A whole level, with a `LevelObject` on its root. Each boat's object is named by its id. A level with tutorial steps
/// has its board in the template, since they point at boats; any other is built from its data when it starts.
Template LevelTemplate(std::string name, LevelFile level);

LevelLayoutData LayoutDataOf(const LevelFile& level);

}  // namespace Harbour
