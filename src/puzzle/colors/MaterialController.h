#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

class MeshRenderer;

/// One material slot of one renderer.
struct PaperMaterialSetting {
    Ref<MeshRenderer> renderer;
    int materialIndex = 0;
};

/// Knows which material slots of a model take each of a colour's three materials.
class MaterialController : public Component {
public:
    std::vector<PaperMaterialSetting> m_MaterialSetting_Primary;
    std::vector<PaperMaterialSetting> m_MaterialSetting_Secondary;
    std::vector<PaperMaterialSetting> m_MaterialSetting_Textured;

    void SetupMaterial(const MaterialPtr& primary, const MaterialPtr& secondary, const MaterialPtr& textured);
};
