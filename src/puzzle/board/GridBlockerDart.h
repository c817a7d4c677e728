#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "puzzle/colors/ItemColor.h"

class ModelMaterialController_LevelElement;

/// What a key fires at a barrier. It hands itself back to its pool when it hits.
class GridBlockerDart : public Component {
public:
    ItemColor m_Color = ItemColor::NA;
    Ref<ModelMaterialController_LevelElement> m_ModelMaterialController;
    float m_Speed = 10;      ///< Units per second.
    float m_JumpHeight = 1;  ///< Of its arc, for each unit of distance.

    void SetupMaterial();
    /// It stays unseen during the delay.
    void FireToTarget(Vec3 target, float delay, Action onComplete);
};
