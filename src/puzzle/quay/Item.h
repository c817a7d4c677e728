#pragma once

#include "puzzle/quay/AnimatedObject.h"

class Animator;
class ModelMaterialController;
class RigidBody;

/// A passenger.
class Item : public AnimatedObject {
public:
    Ref<SceneObject> m_StandingModel;
    Ref<SceneObject> m_SittingModel;
    Ref<SceneObject> m_Shadow;
    Ref<Animator> m_Animator;
    Ref<RigidBody> m_PhysicsBody;
    Ref<ModelMaterialController> m_ModelMaterialController;

    /// Sits down.
    void BoatAnimation() { SetSeated(true); }
    /// Stands up.
    void StationAnimation() { SetSeated(false); }
    void ActivateShadow(bool isActive);

    void SwapColor(ItemColor newColor);
    void SetupMaterial();

    /// The jump into a queue.
    void MoveToBoxLocalPosition(Vec3 position, Quat worldRotation, Ref<Transform> parent, float delay,
                                Action onComplete);
    void AddDirectly(Vec3 position, Quat worldRotation, Ref<Transform> parent);

    void DisablePhysics();
    /// Only waits: a passenger stays kinematic wherever it lands.
    TimedSequence EnablePhysicsSequence(float delay);

private:
    void SetSeated(bool isSeated);
};
