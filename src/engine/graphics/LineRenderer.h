#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

/// A ribbon through points, turned to the camera.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> m_Points;  ///< In the world.
    float m_Width = 0.1f;
    Color m_Color;
    MaterialPtr m_Material;  ///< None is plain and unlit.

    void AddTo(DrawList& list) const override;
};
