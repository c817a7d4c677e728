#pragma once

#include "widgets/vfx/InGameVFXManager.h"

namespace Effects {

/// The log bubbles, coin bursts and hit bursts, with their pools. Call it inside the template that has `pools`.
Kestrune::InGameVFX::InGameVFXManager& AddLogEffects(SceneObject& root, PoolScript& pools, SceneObject& coinTarget);

}  // namespace Effects
