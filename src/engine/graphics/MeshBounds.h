#pragma once

#include "engine/base/Math.h"

struct Mesh;

/// A box around a mesh, whatever its blend shapes' weights.
class MeshBounds {
public:
    explicit MeshBounds(const Mesh& mesh);

    /// True only when all of it lies beyond one side of the view.
    bool IsOutOfView(const Mat4& meshToClip) const;

private:
    Vec3 m_Center;
    Vec3 m_HalfSize;
};
