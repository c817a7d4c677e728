/*
 * Gives a passenger its looks and its ways of joining a parent: a jump into a queue, or a direct
 * placing without animation. Exactly one of the sitting and standing models is switched on at a
 * time.
 */
#include "puzzle/quay/Item.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/colors/ModelMaterialController.h"

void Item::ActivateShadow(bool isActive) { m_Shadow->SetActive(isActive); }

void Item::SwapColor(ItemColor newColor) {
    m_Color = newColor;
    SetupMaterial();
}

void Item::SetupMaterial() { m_ModelMaterialController->SetupMaterial(m_Color); }

void Item::MoveToBoxLocalPosition(Vec3 position, Quat worldRotation, Ref<Transform> parent, float delay,
                                  Action onComplete) {
    // The jump has its own delay; the sequence started next waits equally long but changes
    // nothing.
    MoveToLocalPosition(position, worldRotation, true, parent, delay, std::move(onComplete));
    StartSequence(EnablePhysicsSequence(delay));
}

void Item::AddDirectly(Vec3 position, Quat worldRotation, Ref<Transform> parent) {
    JoinParent(parent);
    Object().SetLocalPosition(position);
    // Set after joining the parent, since this is a world rotation, unlike the local position
    // above.
    Object().SetRotation(worldRotation);
}

void Item::DisablePhysics() {
    m_PhysicsBody->m_IsKinematic = true;
    Object().SetLocalRotation(c_NoRotation);
}

TimedSequence Item::EnablePhysicsSequence(float delay) { co_await Seconds(delay); }

void Item::SetSeated(bool isSeated) {
    m_SittingModel->SetActive(isSeated);
    m_StandingModel->SetActive(!isSeated);
}
