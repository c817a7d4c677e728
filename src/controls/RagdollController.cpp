#include "controls/RagdollController.h"

#include "engine/graphics/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

void RagdollController::OnStart() {
    m_Animator = Object().Get<Animator>();
    m_RagRigids = Object().GetAllInTree<RigidBody>();
    m_Colliders = Object().GetAllInTree<Collider>();
    EnableRagdoll(false);
}

void RagdollController::EnableRagdoll(bool isEnabled) {
    // A figure without an animator is switched all the same: following the absent animator would throw here, before
    // a single limb had been handed over.
    if (m_Animator) m_Animator->SetEnabled(!isEnabled);
    if (m_ParentCollider) m_ParentCollider->SetEnabled(!isEnabled);
    for (const Ref<RigidBody>& body : m_RagRigids) {
        if (body) body->m_IsKinematic = !isEnabled;
    }
    for (const Ref<Collider>& collider : m_Colliders) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}
