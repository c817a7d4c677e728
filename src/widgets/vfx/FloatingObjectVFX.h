#pragma once

#include <string>
#include <vector>

#include "core/PoolScript.h"
#include "engine/time/AnimationCurve.h"

namespace Kestrune::InGameVFX {

/// One burst of pooled interface objects, and what to call as it goes. `InGameVFXExtensions` drives it.
class FloatingObjectVFX : public Component {
public:
    std::vector<Ref<SceneObject>> CreatedItems;

    Action onCreateStart;
    Action onMoveStart;
    Action onJumpMoveStart;
    Action onCreateComplete;
    Action onSingleMoveCompleted;
    Action onMoveCompleted;  ///< When every move has begun.
    Action onSingleJumpMoveCompleted;
    Action onJumpMoveCompleted;  ///< Just after the last jump has begun.
    Action onFirstObjectReached;

    static Ref<PoolScript> m_Pool() { return PoolScript::Instance(); }

    TimedSequence CreateSequence(std::string objectName, int objectCount, float waitTime, Vec3 spawnPos,
                                 Ref<Transform> parent);
    void MoveAll(Vec2 targetPos, float time, Ease ease);
    TimedSequence JumpSequence(Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease);
};

}  // namespace Kestrune::InGameVFX
