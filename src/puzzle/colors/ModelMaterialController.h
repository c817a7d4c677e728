/*
 * Looks a colour up in the table and passes that row's three materials to the base class, which
 * knows the slots to paint.
 */
#pragma once

#include "puzzle/colors/ColorSettingSO.h"
#include "puzzle/colors/MaterialController.h"

/// Paints a boat, a passenger or a queue's mat.
class ModelMaterialController : public MaterialController {
public:
    const ColorSettingSO* m_ColorSetting = nullptr;

    using MaterialController::SetupMaterial;
    void SetupMaterial(ItemColor color) {
        const ColorSetting& row = m_ColorSetting->GetColorSetting(color);
        SetupMaterial(row.materialPrimary, row.materialSecondary, row.materialTextured);
    }
};
