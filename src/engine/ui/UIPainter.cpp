/*
 * Turns the shapes that graphics paint into batches of triangles in world space. Paint makes one
 * graphic current and lets it call back; BeginShape then picks the batch for a shape, and AddQuad
 * fills that batch until the next shape begins. Finish appends the batches in the order in which
 * they are to be drawn.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

void UIPainter::Paint(const PlacedGraphic& placed) {
    m_Placed = &placed;
    placed.graphic->Paint(*this);
}

void UIPainter::Finish(std::vector<UIVertex>& vertices, std::vector<UIBatch>& batches) const {
    for (const Batch& batch : m_Batches) {
        // The offset is read before the insert, and counts the vertices that were already in the
        // list.
        batches.push_back({batch.state, static_cast<int>(vertices.size()), static_cast<int>(batch.vertices.size())});
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
}

void UIPainter::BeginShape(UIShading shading, std::shared_ptr<const Texture> texture, const Bounds& extent) {
    const Bounds shown = m_Placed->clip ? OnScreen(extent).Within(*m_Placed->clip) : OnScreen(extent);
    m_Batch = nullptr;
    if (m_Placed->clip && shown.IsEmpty()) return;
    const int layer = m_Placed->isInWorld ? m_Placed->graphic->Object().Layer() : 0;
    // Looked up anew for each shape, because a batch added to the vector can move the others.
    m_Batch = &BatchFor({shading, std::move(texture), m_Placed->clip, layer, m_Placed->isDepthTested}, shown);
    m_Batch->extents.push_back(shown);
}

void UIPainter::AddQuad(const Quad& corners, const Bounds& uv, const UIVertex& style, Color bottomColor) {
    if (!m_Batch) return;
    const Color tint = m_Placed->Tint();
    const Quad uvs = uv.Corners();
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        UIVertex& vertex = m_Batch->vertices.emplace_back(style);
        vertex.position = m_Placed->graphic->Object().PointToWorld(corners[corner]);
        if (!m_Placed->isInWorld) vertex.position.z = 0;
        vertex.uv = uvs[corner];
        vertex.color = tint * (corner == 0 || corner == 3 ? bottomColor : style.color);
        vertex.borderColor = tint * style.borderColor;
    }
}

void UIPainter::AddPicture(std::shared_ptr<const Texture> texture, const Bounds& whole, const Bounds& part,
                           Color color) {
    if (!texture || part.IsEmpty()) return;
    const auto uvAt = [&whole](Vec2 point) {
        // v runs downwards: in a whole from (0, 0) to (100, 50), the point (25, 0) gives (0.25,
        // 1).
        return Vec2(point.x - whole.min.x, whole.max.y - point.y) / whole.Size();
    };
    BeginShape(UIShading::Picture, std::move(texture), part);
    AddQuad(part.Corners(), {uvAt(part.min), uvAt(part.max)}, {.color = color}, color);
}

Bounds UIPainter::OnScreen(const Bounds& local) const {
    Quad corners = local.Corners();
    for (Vec3& corner : corners) {
        const Vec4 projected = m_WorldToScreen * Vec4(m_Placed->graphic->Object().PointToWorld(corner), 1);
        // The floor keeps the division finite for a corner at or behind a perspective camera,
        // where w is 0 or less.
        corner = Vec3(projected) / std::max(projected.w, 1e-6f);
    }
    return Bounds::Around(corners);
}

UIPainter::Batch& UIPainter::BatchFor(const UIDrawState& state, const Bounds& extent) {
    const auto overlaps = [&extent](const Bounds& other) { return !extent.Within(other).IsEmpty(); };
    Batch* earliest = nullptr;
    // Searches from the newest batch back. State is compared before overlap, so a shape may join a
    // batch that it overlaps, where its triangles come last, but may not slip in behind it.
    for (auto batch = m_Batches.rbegin(); batch != m_Batches.rend(); ++batch) {
        if (batch->state == state) earliest = &*batch;
        if (std::ranges::any_of(batch->extents, overlaps)) break;
    }
    return earliest ? *earliest : m_Batches.emplace_back(Batch{state});
}
