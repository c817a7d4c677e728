#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Tilts and bobs a boat's model as it drives. Each animation replaces the one before.
class VehicleAnimations : public Component {
public:
    Ref<Transform> m_AnimationTransform;  ///< Rests unturned, at height 0.
    float m_AngleMultiplier = 1;

    /// Rears up, and goes on to `IdleMoving`.
    void StartMoving();
    void IdleMoving();
    /// The bump of a boat that cannot move.
    void TryMoving();
    void StopMoving();

private:
    TweenSequence Restart();
    void PlayMotor();
    Tween Pitch(float degrees, float seconds);
    Tween Heave(float height, float seconds);

    TweenSequence m_MoveSequence;
    std::optional<float> m_RestingZ;  ///< What a bump that is cut short has to return to.
};
