/*
 * Registers colliders with the world's physics while they are enabled, and works out their volumes
 * afresh from the object's transform at each call, so changed fields count from the next one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

Ref<RigidBody> Collider::Body() const { return Object().GetInAncestors<RigidBody>(); }

void Collider::OnEnabled() { GetWorld().GetPhysics().Add(*this); }

void Collider::OnDisabled() { GetWorld().GetPhysics().Remove(*this); }

Volume BoxCollider::WorldVolume() const {
    const Transform& place = Object();
    // The sign of a size doesn't matter: -2 at scale 3 gives a half size of 3.
    return {Volume::Kind::Box, place.PointToWorld(m_Center), place.Rotation(), glm::abs(m_Size) * place.Scale() / 2.f};
}

Volume SphereCollider::WorldVolume() const {
    const Transform& place = Object();
    const Vec3 scale = place.Scale();
    const float radius = m_Radius * std::max({scale.x, scale.y, scale.z});
    return {Volume::Kind::Sphere, place.PointToWorld(m_Center), place.Rotation(), Vec3(radius)};
}
