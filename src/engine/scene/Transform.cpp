/*
 * Keeps world placement as a cache over local values and the parent chain. Setters change local
 * values and mark this object and its descendants stale; the next world-space read calls
 * `Refresh`, which pulls from the parent first. World-space setters convert into the parent's
 * space and go through the local ones. Re-parenting also moves the object between the child lists,
 * or the world's root list, that `Siblings` selects.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/scene/World.h"

namespace {

/// Keeps `fallback` along an axis whose divisor is nothing.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-12f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::SetLocalRotation(Quat rotation) {
    m_LocalRotation = rotation;
    MarkStale(c_StaleAll);
}

void Transform::SetLocalScale(Vec3 scale) {
    m_LocalScale = scale;
    MarkStale(c_StaleAll);
}

Vec3 Transform::Scale() const {
    const Mat3& basis = Fresh().m_Basis;
    return {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(m_Parent ? m_Parent->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Mat4 Transform::LocalToWorld() const {
    Mat4 matrix(Fresh().m_Basis);
    matrix[3] = Vec4(m_Position, 1);
    return matrix;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // The recursion undoes the topmost ancestor first. With a lone parent at x = 10 scaled by 2,
    // world x = 14 becomes 2 in the parent's space.
    const Vec3 inParent = m_Parent ? m_Parent->PointToLocal(world) : world;
    return Divided(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, c_Zero);
}

Ref<SceneObject> Transform::Parent() const { return m_Parent ? &m_Parent->Object() : nullptr; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (Object().m_IsBeingDestroyed) return;
    if (parent && parent->IsUnder(*this)) throw std::invalid_argument(Object().Name() + " cannot lie under itself");

    // World values have to be read before `m_Parent` changes, as they derive from it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    const bool isNewParent = m_Parent != parent.Get();
    // `Siblings` depends on `m_Parent`, so this removes from the old list and the push below adds
    // to the new one.
    std::erase(Siblings(), &Object());
    m_Parent = parent.Get();
    Siblings().push_back(&Object());
    if (!isNewParent) return;

    MarkStale(c_StaleAll);
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // Measured after the rotation is set, because under an unevenly scaled parent the axis
        // lengths depend on it. Local 2 and world 2, moved under a parent of scale 4, measures 8,
        // so the new local scale is 2 * 2 / 8 = 0.5.
        SetLocalScale(Divided(m_LocalScale * scale, Scale(), m_LocalScale));
    }
    Object().Reparented();
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), &Object()) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (Object().m_IsBeingDestroyed) return;
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, &Object());
    // Clamped after the removal, so the size counts only the others: index 5 among three siblings
    // becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &Object());
}

void Transform::MarkChildrenStale(unsigned char what) {
    for (SceneObject* child : m_Children) child->MarkStale(what);
}

void Transform::Refresh() const {
    // `PointToWorld` freshens the parent, which is why its cached basis and rotation can be read
    // directly below.
    m_Position = m_Parent ? m_Parent->PointToWorld(m_LocalPosition) : m_LocalPosition;
    if (m_Stale == c_StaleAll) {
        Mat3 local = glm::mat3_cast(m_LocalRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
        m_Basis = m_Parent ? m_Parent->m_Basis * local : local;
        m_Rotation = m_Parent ? m_Parent->m_Rotation * m_LocalRotation : m_LocalRotation;
    }
    m_Stale = 0;
}

std::vector<SceneObject*>& Transform::Siblings() const { return m_Parent ? m_Parent->m_Children : GetWorld().m_Roots; }
