/*
 * Gives one barrier cell its colour and material controller, and declares a hit that takes a
 * callback, empty by default, for its breaking.
 */
#pragma once

#include "engine/scene/Component.h"
#include "puzzle/colors/ItemColor.h"

class ModelMaterialController_LevelElement;
class PoolScript;

/// One cell of a barrier.
class GridBlockerSection : public Component {
public:
    ItemColor m_Color = ItemColor::NA;
    Ref<ModelMaterialController_LevelElement> m_ModelMaterialController;

    static Ref<PoolScript> m_Pool();

    void SetupMaterial();
    /// Breaks it.
    void DartHit(const Action& onBroken = {});
};
