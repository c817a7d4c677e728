#pragma once

#include "widgets/vfx/FloatingObjectVFX.h"

/// The steps of a burst. Each returns the burst that it was given, for the next step.
namespace Kestrune::InGameVFX::InGameVFXExtensions {

using Burst = Ref<FloatingObjectVFX>;

/// Scatters pooled objects around a pixel, and completes `waitTime` later.
Burst CreateFloatingObjects(Burst burst, std::string objectName, int objectCount, float waitTime, Vec3 spawnPos,
                            Ref<Transform> parent);
/// Sends all the objects off together. Each goes back to its pool when it arrives.
Burst Move2D(Burst burst, Vec2 targetPos, float time, Ease ease);
/// The same, one after the other and in arcs.
Burst JumpMove(Burst burst, Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease);

// Each replaces one callback, unless the burst is absent or disabled.
Burst OnCreateComplete(Burst burst, Action callback);
Burst OnSingleMoveComplete(Burst burst, Action callback);
Burst OnMoveComplete(Burst burst, Action callback);
Burst OnSingleJumpMoveComplete(Burst burst, Action callback);
Burst OnJumpMoveComplete(Burst burst, Action callback);
Burst OnFirstObjectComplete(Burst burst, Action callback);

}  // namespace Kestrune::InGameVFX::InGameVFXExtensions
