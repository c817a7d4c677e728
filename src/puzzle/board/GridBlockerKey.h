#pragma once

#include <vector>

#include "puzzle/board/GridBlockerBase.h"
#include "puzzle/colors/ItemColor.h"

class GridBlocker;
class GridBlockerDart;
class GridBlockerSection;
class ModelMaterialController_LevelElement;

/// When anything touches its trigger, fires a dart at every section of every barrier of its colour, and vanishes.
class GridBlockerKey : public GridBlockerBase {
public:
    bool m_IsUnlocked = false;
    std::vector<Ref<GridBlocker>> m_TargetGridBlockers;
    ItemColor m_Color = ItemColor::NA;
    Ref<ModelMaterialController_LevelElement> m_ModelMaterialController;
    Ref<Transform> m_ModelTransform;
    std::vector<Ref<Transform>> m_RocketsTransforms;
    Ref<SceneObject> m_GridBlockerDart;
    float m_DartFireDelay = 0.05f;  ///< Seconds between two darts.
    float m_RotateTime = 2;         ///< Seconds for a full turn.

    void OnTriggerEntered(Collider& other) override;

    /// Finds its barriers among its siblings, and starts to spin and bob.
    void Initialize();
    void SetupMaterial();
    void UnlockGridBlockers();
    static void DartHitsSection(GridBlockerDart& dart, GridBlocker& blocker, GridBlockerSection& section);

private:
    void Animate();

    std::vector<Vec3> m_RocketRests;
};
