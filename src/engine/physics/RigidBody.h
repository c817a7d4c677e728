#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Lets physics move its object, with the shape of that object's first collider. The fields may change at any time,
/// and so may the object's placement, which moves the body there without touching anything on the way.
class RigidBody final : public Component {
public:
    /// A body this far from the origin has left the scene for good, and is no longer moved.
    static constexpr float c_LostDistance = 1000;

    bool m_IsKinematic = false;  ///< Moved by the game alone.
    bool m_UsesGravity = true;
    bool m_IsContinuous = false;  ///< Never passes through a collider, however fast it goes.
    float m_Bounce = 0.4f;        ///< The share of its speed into a surface with which it comes back.
    Vec3 m_Velocity = c_Zero;

    /// Whether physics is moving it.
    bool IsDynamic() const;

    void OnEnabled() override;
    void OnDisabled() override;
};
