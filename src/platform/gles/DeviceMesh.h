#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "platform/gles/GlObject.h"

/// A mesh's buffers, feeding the attributes of shaders/mesh.vert.
class DeviceMesh {
public:
    /// The mesh must outlive every call.
    explicit DeviceMesh(const Mesh& mesh);

    /// Binds it in the shape that the weights give it.
    void Bind(std::span<const float> blendShapeWeights, bool needsHullNormals);
    /// Draws a stretch of a buffer of `DrawList::Instance`, and returns the number of triangles.
    int Draw(int subMesh, GLuint instances, int firstInstance, int instanceCount) const;

private:
    const Mesh& m_Mesh;
    GlVertexArray m_Layout;
    GlBuffer m_Vertices;
    GlBuffer m_Indices;
    GlBuffer m_HullNormals;
    bool m_HasHullNormals = false;
    std::vector<std::size_t> m_FirstIndices;
    std::vector<float> m_Weights;  ///< Of the shape that `m_Vertices` holds.
};
