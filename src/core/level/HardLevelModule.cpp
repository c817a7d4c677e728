/*
 * Switches objects and swaps materials for a hard level. A normal level leaves everything alone,
 * and nothing here undoes an earlier change.
 */
#include "core/level/HardLevelModule.h"

#include "engine/graphics/MeshRenderer.h"

void HardLevelModule::Initialize(bool isHardLevel) {
    if (!isHardLevel) return;
    for (const Ref<SceneObject>& object : m_ObjectsToEnable) object->SetActive(true);
    for (const Ref<SceneObject>& object : m_ObjectsToDisable) object->SetActive(false);
    for (const HardLevelMeshMaterialData& swap : m_HardLevelMeshMaterialDatas) {
        swap.m_Renderer->SetMaterial(swap.m_MaterialIndex, swap.m_HardMaterial);
    }
}
