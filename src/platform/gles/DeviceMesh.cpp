/*
 * Puts a mesh into device buffers and draws its submeshes in instanced batches. The constructor
 * uploads the unblended shape, Bind replaces the vertices when the blend weights change, and Draw
 * then points the instance attributes at a stretch of the caller's buffer. Draw relies on the
 * vertex array that Bind left bound, so Bind must come first.
 */
#include "platform/gles/DeviceMesh.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/graphics/DrawList.h"

namespace {

enum Attribute : GLuint {
    c_Position,
    c_Normal,
    c_Color,
    c_Uv,
    c_HullNormal,
    c_ToWorld,
    // The matrix before it takes three locations, one for each row.
    c_Tint = c_ToWorld + 3,
    c_Gloss
};

std::vector<Mesh::Vertex> Blended(const Mesh& mesh, std::span<const float> weights) {
    std::vector<Mesh::Vertex> vertices = mesh.vertices;
    // Weights without a shape are ignored, as are shapes without a weight.
    for (std::size_t index = 0; index < std::min(weights.size(), mesh.blendShapes.size()); ++index) {
        const Mesh::BlendShape& shape = mesh.blendShapes[index];
        // Weights are percentages: 50 adds half of each offset.
        const float share = weights[index] / 100;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (i < shape.positionOffsets.size()) vertices[i].position += shape.positionOffsets[i] * share;
            if (i < shape.normalOffsets.size()) vertices[i].normal += shape.normalOffsets[i] * share;
        }
    }
    return vertices;
}

/// One normal for all the vertices in one place, so that a swollen copy of the mesh doesn't split at its creases.
std::vector<Vec3> HullNormals(const Mesh& mesh) {
    const auto placeOf = [](const Mesh::Vertex& vertex) {
        // Positions are rounded to a grid of 1/1024, so tiny differences don't part vertices: 0.5
        // and 0.5001 both give 512.
        const glm::ivec3 cell(glm::round(vertex.position * 1024.f));
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        sums.try_emplace(placeOf(vertex), c_Zero).first->second += vertex.normal;
    }
    std::vector<Vec3> normals;
    for (const Mesh::Vertex& vertex : mesh.vertices) normals.push_back(NormalizedOrZero(sums.at(placeOf(vertex))));
    return normals;
}

}  // namespace

DeviceMesh::DeviceMesh(const Mesh& mesh) : m_Mesh(mesh) {
    using Vertex = Mesh::Vertex;
    // Bound first, because the vertex array records the attributes and the index buffer that are
    // set while it is bound.
    glBindVertexArray(m_Layout);
    FillBuffer(GL_ARRAY_BUFFER, m_Vertices, mesh.vertices, GL_STATIC_DRAW);
    SetAttribute<Vertex>(c_Position, 3, offsetof(Vertex, position));
    SetAttribute<Vertex>(c_Normal, 3, offsetof(Vertex, normal));
    SetAttribute<Vertex>(c_Color, 4, offsetof(Vertex, color));
    SetAttribute<Vertex>(c_Uv, 2, offsetof(Vertex, uv));

    std::vector<std::uint32_t> indices;
    for (const auto& subMesh : mesh.subMeshes) {
        // All submeshes share one index buffer. With 6 and 3 indices, they start at 0 and 6.
        m_FirstIndices.push_back(indices.size());
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    }
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
}

void DeviceMesh::Bind(std::span<const float> blendShapeWeights, bool needsHullNormals) {
    glBindVertexArray(m_Layout);
    if (!std::ranges::equal(blendShapeWeights, m_Weights)) {
        m_Weights.assign(blendShapeWeights.begin(), blendShapeWeights.end());
        // Blending starts from the original mesh each time, so changes of weight don't pile up.
        FillBuffer(GL_ARRAY_BUFFER, m_Vertices, Blended(m_Mesh, m_Weights), GL_STREAM_DRAW);
    }
    if (needsHullNormals && !m_HasHullNormals) {
        m_HasHullNormals = true;
        // Made on first demand and from the unblended mesh. Later weights don't change them.
        FillBuffer(GL_ARRAY_BUFFER, m_HullNormals, HullNormals(m_Mesh), GL_STATIC_DRAW);
        SetAttribute<Vec3>(c_HullNormal, 3, 0);
    }
}

int DeviceMesh::Draw(int subMesh, GLuint instances, int firstInstance, int instanceCount) const {
    using Instance = DrawList::Instance;
    // OpenGL ES 3.0 can't start at a given instance, so the attributes' offsets are moved instead.
    const std::size_t start = firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint row = 0; row < 3; ++row) SetAttribute<Instance>(c_ToWorld + row, 4, start + row * sizeof(Vec4), 1);
    SetAttribute<Instance>(c_Tint, 4, start + offsetof(Instance, color), 1);
    SetAttribute<Instance>(c_Gloss, 1, start + offsetof(Instance, gloss), 1);

    const auto indexCount = static_cast<int>(m_Mesh.subMeshes[subMesh].size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(m_FirstIndices[subMesh] * sizeof(std::uint32_t)), instanceCount);
    // 36 indices and 10 instances make 120 triangles.
    return indexCount / 3 * instanceCount;
}
