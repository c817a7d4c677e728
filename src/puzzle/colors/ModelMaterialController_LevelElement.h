/*
 * Paints level elements from a colour table of their own, through the base class's slots.
 */
#pragma once

#include "puzzle/colors/LevelElementColorSettingSO.h"
#include "puzzle/colors/MaterialController.h"

/// Paints a barrier's section, a key or a dart.
class ModelMaterialController_LevelElement : public MaterialController {
public:
    const LevelElementColorSettingSO* m_LevelElementColorSettingSO = nullptr;

    using MaterialController::SetupMaterial;
    // The using-declaration above keeps the base class's three-material overload visible; this one
    // would hide it.
    void SetupMaterial(ItemColor color) {
        const ElementColorSetting& row = m_LevelElementColorSettingSO->GetColorSetting(color);
        SetupMaterial(row.materialPrimary, row.materialSecondary, row.materialTextured);
    }
};
