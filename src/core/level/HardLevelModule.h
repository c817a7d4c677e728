#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"

class MeshRenderer;

struct HardLevelMeshMaterialData {
    Ref<MeshRenderer> m_Renderer;
    int m_MaterialIndex = 0;
    MaterialPtr m_HardMaterial;
};

/// How a level's look changes when it is played as a hard level.
class HardLevelModule : public Component {
public:
    std::vector<Ref<SceneObject>> m_ObjectsToDisable;  ///< Wins over the other list.
    std::vector<Ref<SceneObject>> m_ObjectsToEnable;
    std::vector<HardLevelMeshMaterialData> m_HardLevelMeshMaterialDatas;

    void Initialize(bool isHardLevel);
};
