/*
 * Draws each pair of neighbouring points as one camera-facing quad, so fewer than two points draw
 * nothing.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Primitives.h"

void LineRenderer::AddTo(DrawList& list) const {
    static const Material s_Plain{.shading = Shading::Unlit, .blending = Blending::Alpha};
    const DrawList::Surface surface{&Primitives::Quad(), 0, m_Material ? m_Material.get() : &s_Plain};

    const Vec3 view = list.CameraRotation() * c_Forward;
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        const Vec3 from = m_Points[i - 1];
        const Vec3 along = m_Points[i] - from;
        const Vec3 across = NormalizedOrZero(glm::cross(view, along)) * m_Width;
        // The columns stretch, widen, face and centre the unit quad; a segment seen end-on has no
        // width.
        list.Add(surface, {Vec4(along, 0), Vec4(across, 0), Vec4(view, 0), Vec4(from + along / 2.f, 1)}, m_Color);
    }
}
