#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

class Collider;
class Dynamics;
class RigidBody;
class SceneObject;
class TriggerWatch;
class World;

struct RayHit {
    Vec3 point = c_Zero;
    float distance = 0;
    Ref<Collider> collider;
    Ref<SceneObject> object;  ///< That of the collider's rigid body, or the collider's own when it has none.
};

/// A world's colliders and rigid bodies. With no trigger and no dynamic body, a frame costs next to nothing.
class Physics {
public:
    static constexpr Vec3 c_Gravity{0, -9.81f, 0};

    explicit Physics(World& world);
    ~Physics();

    /// The nearest collider on one of the layers, triggers included, where its transform stands now. A ray doesn't see
    /// a collider that it starts inside.
    std::optional<RayHit> Raycast(const Ray& ray, float range, LayerMask layers = LayerMask::Everything()) const;

    /// Tells objects of the pointer, moves the bodies, and reports contacts, then triggers.
    void Step();

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void FollowPointer();
    Ref<SceneObject> ObjectAt(Vec2 pixel) const;
    void MoveBodies();

    World& m_World;
    std::vector<Collider*> m_Colliders;  ///< The running ones, oldest first.
    std::vector<RigidBody*> m_Bodies;    ///< Likewise.
    std::unique_ptr<TriggerWatch> m_Triggers;
    std::unique_ptr<Dynamics> m_Dynamics;  ///< Exists only while some body is dynamic.
    Ref<SceneObject> m_Pressed;
};
