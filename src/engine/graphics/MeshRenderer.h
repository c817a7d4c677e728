#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

/// Shows a mesh where its object stands: `object.Add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : m_Mesh(std::move(mesh)), m_Materials{std::move(material)} {}
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
        : m_Mesh(std::move(mesh)), m_Materials(std::move(materials)) {}

    MeshPtr m_Mesh;
    std::vector<MaterialPtr> m_Materials;  ///< One slot for each sub-mesh. A sub-mesh without a material isn't drawn.
    Color m_Tint;                          ///< Multiplies every material's colour, for this renderer alone.

    /// Throws when there is no such slot.
    void SetMaterial(int slot, MaterialPtr material) { m_Materials.at(slot) = std::move(material); }

    /// From 0 to 100. A shape that the mesh lacks has no effect.
    float BlendShapeWeight(int shape) const;
    void SetBlendShapeWeight(int shape, float weight);

    void AddTo(DrawList& list) const override;

private:
    std::vector<float> m_BlendShapeWeights;
};
