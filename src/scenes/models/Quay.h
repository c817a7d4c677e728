#pragma once

#include "engine/base/Math.h"
#include "scenes/models/Paint.h"

class SceneObject;

namespace Models {

inline constexpr float c_QuayHeight = 0.45f;
inline constexpr float c_BerthWidth = 1.42f;  ///< From the middle of one jetty to the next.
/// A berth is as long as the longest boat that it must hold, in cells.
inline constexpr int c_LongestBerth = 4;
inline constexpr Vec2 c_QueueGap{0.365f, 0.39f};
inline constexpr float c_MatMargin = 0.06f;  ///< Around the spots of a queue.

/// Runs `length` from the quay wall at `root` towards -z.
void AddJetty(SceneObject& root, int length);

struct Berth {
    Ref<SceneObject> locked;  ///< Begins inactive.
    Ref<SceneObject> open;
};

/// The two looks of the water between two jetties of that length, about its middle.
Berth AddBerth(SceneObject& root, int length);

/// A mat for `spots.x` by `spots.y` passengers. `root` is the first spot; the rest lie towards +x and +z.
PaintSlots AddQueueMat(SceneObject& root, Int2 spots);

}  // namespace Models
