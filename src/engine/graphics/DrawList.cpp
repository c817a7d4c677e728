/*
 * Turns a stage's drawables into sorted, instanced batches for one camera. Gather clears the
 * previous result, stores what it needs of the camera, and hands itself to each drawable in the
 * culling mask, which adds its surfaces through Add. Add drops what can't be seen, numbers each
 * distinct kind of surface, and records a small sort item beside the instance data. FormBatches
 * sorts the items and copies the instances in that order, so that every batch is one unbroken
 * range.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/WaveFollower.h"
#include "engine/scene/World.h"

namespace {

/// Water comes after the other opaque surfaces, so that what they hide of it is never shaded.
int PassOf(const Material& material) {
    if (material.blending != Blending::Opaque) return 2;
    return material.shading == Shading::Water ? 1 : 0;
}

// The material settings that must match within one draw. Colour and gloss are missing because each
// instance carries its own. A new setting belongs here unless it too goes into the instance;
// otherwise surfaces that differ in it would be drawn alike.
auto DrawState(const Material& material) {
    return std::tie(material.shading, material.blending, material.texture, material.uvScroll, material.isOutlined,
                    material.hasDarkRim, material.isTwoSided, material.drawOrder);
}

}  // namespace

// Materials are compared by their settings and not by address, so separate but equal materials
// still share a batch.
bool DrawList::Kind::operator==(const Kind& other) const {
    return *surface.mesh == *other.surface.mesh && surface.subMesh == other.surface.subMesh &&
           isMirrored == other.isMirrored && DrawState(*surface.material) == DrawState(*other.surface.material) &&
           std::ranges::equal(surface.blendShapeWeights, other.surface.blendShapeWeights);
}

std::size_t DrawList::KindHash::operator()(const Kind& kind) const {
    // Equal kinds have equal meshes and sub-meshes, so these two are enough for a valid hash; the
    // comparison settles the rest.
    return std::hash<MeshPtr>{}(*kind.surface.mesh) + kind.surface.subMesh;
}

void DrawList::Gather(const Camera& camera) {
    const Stage& stage = camera.GetWorld().GetStage();
    m_Bounds.Sweep();
    m_KindIndices.clear();
    m_Kinds.clear();
    m_Items.clear();
    m_Added.clear();
    m_Displacements.clear();
    for (const WaveFollower* follower : stage.WaveFollowers()) {
        m_Displacements[&follower->Object()] = follower->Displacement();
    }

    m_WorldToClip = camera.WorldToClip();
    m_CameraRotation = camera.Object().Rotation();
    const Vec3 forward = camera.Object().Forward();
    for (const Drawable* drawable : stage.Drawables()) {
        if (!camera.m_CullingMask.Contains(drawable->Object().Layer())) continue;
        // Measured along the view from the world's origin, not from the camera. The difference is
        // the same for every drawable, so the order is unaffected.
        m_Distance = glm::dot(drawable->Object().Position(), forward);
        drawable->AddTo(*this);
    }
    FormBatches();
}

void DrawList::Add(const Surface& surface, const Mat4& toWorld, Color tint) {
    const Material& material = *surface.material;
    const Color color = material.color * tint;
    const bool isBlended = material.blending != Blending::Opaque;
    const Mat3 basis(toWorld);
    // Skips blended surfaces that are fully transparent and objects scaled to nothing.
    if ((isBlended && color.a <= 0) || basis == Mat3(0)) return;
    if (m_Bounds.Of(*surface.mesh, **surface.mesh).IsOutOfView(m_WorldToClip * toWorld)) return;

    // A negative determinant, as from a scale of (-1, 1, 1), means that the triangles' winding is
    // reversed, so mirrored instances need a draw of their own.
    const Kind kind{surface, glm::determinant(basis) < 0};
    const auto [entry, isNew] = m_KindIndices.try_emplace(kind, static_cast<int>(m_Kinds.size()));
    if (isNew) m_Kinds.push_back(kind);

    // Blended surfaces go from far to near: distances 10 and 4 become -10 and -4, and -10 sorts
    // first. Opaque ones, and blended ones with a negative draw order, get 0, so that equal kinds
    // end up side by side.
    const float nearness = isBlended && material.drawOrder >= 0 ? -m_Distance : 0;
    m_Items.push_back(
        {PassOf(material), material.drawOrder, nearness, entry->second, static_cast<int>(m_Added.size())});
    // glm indexes a matrix by column, so the rows are read from its transpose. The last row is
    // dropped, being (0, 0, 0, 1) for a placement.
    const Mat4 rows = glm::transpose(toWorld);
    m_Added.push_back({{rows[0], rows[1], rows[2]}, color, material.gloss});
}

Mat4 DrawList::DrawnPlacement(const Transform& object) const {
    // The nearest follower, from the object itself upwards, decides. Its displacement is applied
    // on the left, in world space, so everything below the follower moves with it as one piece.
    for (const Transform* link = &object; link; link = link->Parent().Get()) {
        const auto found = m_Displacements.find(link);
        if (found != m_Displacements.end()) return found->second * object.LocalToWorld();
    }
    return object.LocalToWorld();
}

void DrawList::FormBatches() {
    // Compares the members of Item in the order they are declared: pass, order, nearness, kind,
    // instance. The instance index settles ties in the order of adding.
    std::ranges::sort(m_Items, std::less<>());
    m_Instances.clear();
    m_Batches.clear();
    int openKind = -1;
    for (const Item& item : m_Items) {
        // Only neighbours are merged. Blended surfaces sorted by depth as kinds A, B, A make three
        // batches.
        if (item.kind != openKind) {
            openKind = item.kind;
            const Kind& kind = m_Kinds[openKind];
            m_Batches.push_back({kind.surface, kind.isMirrored, static_cast<int>(m_Instances.size()), 0});
        }
        ++m_Batches.back().instanceCount;
        m_Instances.push_back(m_Added[item.instance]);
    }
}
