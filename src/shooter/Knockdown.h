#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;
class SceneObject;

/// Beside a `ShooterGameTarget`: shows that it was hit. The target stays where it stood, and later balls that strike it
/// bounce off and pay nothing.
class Knockdown : public Component {
public:
    static constexpr const char* c_FallState = "Fall";

    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_Sparks;  ///< Played where the ball struck.

    void OnCreated() override;

private:
    void OnTargetHit(SceneObject& target, Vec3 point);
};
