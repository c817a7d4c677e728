#pragma once

class SceneObject;
class SlotsManager;
struct HarbourLayout;
struct LevelFile;

namespace Harbour {

/// The slots, the queues and the lane.
SlotsManager& AddQuay(SceneObject& levelRoot, const LevelFile& level, const HarbourLayout& layout);

}  // namespace Harbour
