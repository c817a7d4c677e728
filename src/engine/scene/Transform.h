#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Entity.h"

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A scene object's place in the tree and in space. Every `SceneObject` is one, and `Object()` leads back to it.
/// Values without "Local" in their name are in world space.
class Transform : public Entity {
public:
    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position) {
        m_LocalPosition = position;
        MarkStale(c_StalePosition);
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Fresh().m_Position; }
    Quat Rotation() const { return Fresh().m_Rotation; }
    /// How long the three local axes are in the world.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * c_Right; }
    Vec3 Up() const { return Rotation() * c_Up; }
    Vec3 Forward() const { return Rotation() * c_Forward; }

    Mat4 LocalToWorld() const;
    Vec3 PointToWorld(Vec3 local) const {
        const Transform& self = Fresh();
        return self.m_Position + self.m_Basis * local;
    }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 PointToLocal(Vec3 world) const;

    /// Absent for an object at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Makes this the last child of `parent`, or moves it to the top of the scene when that is absent.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);
    /// True for itself too.
    bool IsUnder(const Transform& ancestor) const;

    /// Inactive ones included. Re-parenting or `DestroyNow` invalidates the view.
    std::span<SceneObject* const> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *m_Children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class SceneObject;
    friend class World;

    // A move leaves rotation and scale as they were, and that is most of what happens in a frame.
    static constexpr unsigned char c_StalePosition = 1;
    static constexpr unsigned char c_StaleAll = 3;

    using Entity::Entity;

    /// Whatever is stale here is stale in every descendant, so marking can stop at a marked object.
    void MarkStale(unsigned char what) {
        if ((m_Stale & what) == what) return;
        m_Stale |= what;
        if (!m_Children.empty()) MarkChildrenStale(what);
    }
    void MarkChildrenStale(unsigned char what);
    const Transform& Fresh() const {
        if (m_Stale) Refresh();
        return *this;
    }
    void Refresh() const;
    std::vector<SceneObject*>& Siblings() const;

    Transform* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;  ///< Owned.
    mutable unsigned char m_Stale = c_StaleAll;
    Vec3 m_LocalPosition = c_Zero;
    mutable Vec3 m_Position = c_Zero;
    mutable Mat3 m_Basis{1};
    mutable Quat m_Rotation = c_NoRotation;
    Quat m_LocalRotation = c_NoRotation;
    Vec3 m_LocalScale = c_One;
};
