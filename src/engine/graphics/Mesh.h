#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// Triangles, shared by every renderer that shows them. Renderers of one mesh are drawn together, so make a model once.
/// A mesh must not change after it was first drawn.
struct Mesh {
    struct Vertex {
        Vec3 position = c_Zero;
        Vec3 normal = c_Up;
        Color color;  ///< Multiplies the material's colour.
        Vec2 uv{0, 0};
    };

    /// What a weight of 100 adds to each vertex. `normalOffsets` may be empty.
    struct BlendShape {
        std::vector<Vec3> positionOffsets;
        std::vector<Vec3> normalOffsets;
    };

    std::vector<Vertex> vertices;
    /// One list of triangles for each material slot. A triangle (a, b, c) faces the way of cross(b - a, c - a), which
    /// is clockwise as seen from its front.
    std::vector<std::vector<std::uint32_t>> subMeshes;
    std::vector<BlendShape> blendShapes;
};

using MeshPtr = std::shared_ptr<const Mesh>;
