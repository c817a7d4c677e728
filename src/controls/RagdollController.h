#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class RigidBody;

/// Hands a figure from its animator to physics, and back. It starts animated.
class RagdollController : public Component {
public:
    /// Stands for the whole figure while it is animated. One that is on or below this object counts as a limb instead.
    Ref<Collider> m_ParentCollider;

    // Taken at start, from this object and below.
    std::vector<Ref<RigidBody>> m_RagRigids;
    std::vector<Ref<Collider>> m_Colliders;

    void OnStart() override;
    void EnableRagdoll(bool isEnabled);

private:
    Ref<Animator> m_Animator;
};
