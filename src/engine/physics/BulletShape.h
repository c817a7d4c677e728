/*
 * Converts between the engine's types and Bullet's, and keeps a box or a sphere inside the object
 * itself instead of on the heap. Size and placement are apart: `BulletShape` takes only the size,
 * while `PlacementOf` gives the centre and rotation.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <optional>

#include "engine/physics/Collider.h"

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// Bullet puts the real part last, and `Quat` takes it first.
inline Quat FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

inline btTransform PlacementOf(const Volume& volume) {
    const Quat turn = volume.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(volume.center));
}

/// The shape of a volume that is not empty, without its placement. Cheap enough to make for one query.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) {
        if (volume.kind == Volume::Kind::Sphere) {
            m_Sphere.emplace(volume.halfSize.x);
        } else {
            m_Box.emplace(ToBullet(volume.halfSize));
            // Only ever lowers the margin: 0.04 becomes 0.01, while 0.005 stays.
            m_Box->setMargin(btMin(m_Box->getMargin(), c_EdgeRounding));
        }
    }

    // The constructor fills exactly one of the two. The pointer leads into this object, so it must
    // not outlive it.
    btConvexShape* Get() { return m_Box ? static_cast<btConvexShape*>(&*m_Box) : &*m_Sphere; }

private:
    static constexpr float c_EdgeRounding = 0.01f;

    std::optional<btBoxShape> m_Box;
    std::optional<btSphereShape> m_Sphere;
};
