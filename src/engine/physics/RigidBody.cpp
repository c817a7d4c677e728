/*
 * Keeps the world's list of bodies to the enabled ones, and decides which of them physics moves.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

bool RigidBody::IsDynamic() const {
    return !m_IsKinematic && IsRunning() && glm::length(Object().Position()) < c_LostDistance;
}

void RigidBody::OnEnabled() { GetWorld().GetPhysics().m_Bodies.push_back(this); }

void RigidBody::OnDisabled() { std::erase(GetWorld().GetPhysics().m_Bodies, this); }
