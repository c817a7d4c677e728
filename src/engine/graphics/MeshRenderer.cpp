/*
 * Hands each filled sub-mesh that has a material to the draw list as a surface of its own.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"

float MeshRenderer::BlendShapeWeight(int shape) const {
    return shape < std::ssize(m_BlendShapeWeights) ? m_BlendShapeWeights.at(shape) : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape >= std::ssize(m_BlendShapeWeights)) m_BlendShapeWeights.resize(shape + 1);
    // Trailing zeros go afterwards: 0, 0, 40 becomes an empty list once the 40 is set to 0, just
    // like a renderer that never had weights.
    m_BlendShapeWeights.at(shape) = weight;
    while (!m_BlendShapeWeights.empty() && m_BlendShapeWeights.back() == 0) m_BlendShapeWeights.pop_back();
}

void MeshRenderer::AddTo(DrawList& list) const {
    if (!m_Mesh) return;
    const Mat4 toWorld = list.DrawnPlacement(Object());
    // Either list may be shorter: three sub-meshes with two materials draw two slots.
    const auto slots = std::min(std::ssize(m_Materials), std::ssize(m_Mesh->subMeshes));
    for (int slot = 0; slot < slots; ++slot) {
        if (!m_Materials[slot] || m_Mesh->subMeshes[slot].empty()) continue;
        list.Add({&m_Mesh, slot, m_Materials[slot].get(), m_BlendShapeWeights}, toWorld, m_Tint);
    }
}
