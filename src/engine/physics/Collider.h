#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class RigidBody;

/// The space that a collider takes up in the world.
struct Volume {
    enum class Kind { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center = c_Zero;
    Quat rotation = c_NoRotation;
    Vec3 halfSize = c_Zero;  ///< A sphere has its radius on every axis.

    /// One that is scaled to nothing along some axis is met by nothing.
    bool IsEmpty() const { return !(halfSize.x > 0 && halfSize.y > 0 && halfSize.z > 0); }
    bool operator==(const Volume&) const = default;
};

/// A shape for rays, triggers and rigid bodies to meet. It follows its object's placement, scale and layer, counts
/// while it is running, and its fields may change at any time.
class Collider : public Component {
public:
    Vec3 m_Center = c_Zero;                             ///< In the object's own space.
    bool m_IsTrigger = false;                           ///< Stops nothing, and reports what comes into it.
    LayerMask m_TriggerMask = LayerMask::Everything();  ///< The layers that a trigger notices, as a move begins.

    virtual Volume WorldVolume() const = 0;
    /// The rigid body of its object or of the nearest ancestor that has one.
    Ref<RigidBody> Body() const;

    void OnEnabled() final;
    void OnDisabled() final;
};

class BoxCollider final : public Collider {
public:
    Vec3 m_Size = c_One;

    Volume WorldVolume() const override;
};

/// Stays round: the object's largest scale counts.
class SphereCollider final : public Collider {
public:
    float m_Radius = 0.5f;

    Volume WorldVolume() const override;
};

/// Two solid colliders have met, as told to the object of one of them.
struct Contact {
    Collider& other;
    Vec3 point;  ///< On the surface of the collider whose object is told.
};
