/*
 * Boxes a mesh in with its blend shapes' full reach, then tests that box against the four side
 * planes of a view.
 */
#include "engine/graphics/MeshBounds.h"

#include <glm/matrix.hpp>
#include <limits>

#include "engine/graphics/Mesh.h"

namespace {

constexpr float c_ViewWithMargin = 1.02f;  ///< An outline reaches a little beyond its mesh.

}  // namespace

MeshBounds::MeshBounds(const Mesh& mesh) {
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Summed without signs, as shapes may combine or cancel: 0.2 and -0.3 reach 0.5 both ways.
        Vec3 reach = c_Zero;
        for (const Mesh::BlendShape& shape : mesh.blendShapes) {
            if (i < shape.positionOffsets.size()) reach += glm::abs(shape.positionOffsets[i]);
        }
        low = glm::min(low, mesh.vertices[i].position - reach);
        high = glm::max(high, mesh.vertices[i].position + reach);
    }
    m_Center = (low + high) / 2.f;
    m_HalfSize = (high - low) / 2.f;
}

bool MeshBounds::IsOutOfView(const Mat4& meshToClip) const {
    const Mat4 rows = glm::transpose(meshToClip);
    for (const Vec4 side : {rows[0], -rows[0], rows[1], -rows[1]}) {
        const Vec4 plane = rows[3] * c_ViewWithMargin + side;
        // The second term is the most any corner adds to the centre's value, so a negative sum
        // puts every corner outside.
        if (glm::dot(plane, Vec4(m_Center, 1)) + glm::dot(glm::abs(Vec3(plane)), m_HalfSize) < 0) return true;
    }
    return false;
}
