#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/RawImage.h"

namespace Effects {

/// The sorting orders of the effects: above every popup, and below ads and the loading overlay.
inline constexpr int c_ConfettiOrder = 900'000;
inline constexpr int c_FrontPlaneOrder = c_ConfettiOrder + 1;
inline constexpr int c_BubbleOrder = c_ConfettiOrder + 2;

/// A camera, switched off, that draws one layer on a clear background.
Camera& AddLayerCamera(SceneObject& parent, int layer);
/// A hidden image that fills the screen and takes no touches, to show what such a camera draws.
RawImage& AddScreenImage(SceneObject& parent, int sortingOrder);

}  // namespace Effects
