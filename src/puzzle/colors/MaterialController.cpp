/*
 * Paints a model by handing each of three materials to its own list of renderer slots.
 */
#include "puzzle/colors/MaterialController.h"

#include "engine/graphics/MeshRenderer.h"

namespace {

void Fill(const std::vector<PaperMaterialSetting>& slots, const MaterialPtr& material) {
    for (const auto& [renderer, index] : slots) renderer->SetMaterial(index, material);
}

}  // namespace

void MaterialController::SetupMaterial(const MaterialPtr& primary, const MaterialPtr& secondary,
                                       const MaterialPtr& textured) {
    // A slot that is in more than one list keeps the material of the last fill, with textured
    // after secondary after primary.
    Fill(m_MaterialSetting_Primary, primary);
    Fill(m_MaterialSetting_Secondary, secondary);
    Fill(m_MaterialSetting_Textured, textured);
}
