/*
 * Answers ray, overlap and sweep questions with Bullet's narrow-phase routines, without a
 * simulation world. Shapes and solvers are built on the stack for a call, so nothing carries over
 * between calls. A ray is tried against a bounding sphere before the box test, while the other two
 * questions go to Bullet's convex solvers.
 */
#include "engine/physics/VolumeQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include <cmath>

#include "engine/physics/BulletShape.h"

namespace {

/// Twice the gap at which Bullet's sweep stops, so that what a sweep ends on also overlaps.
constexpr float c_TouchingGap = 0.002f;

}  // namespace

std::optional<float> EntryDistance(const Ray& ray, const Volume& volume) {
    // First the sphere around the volume: it settles a sphere, and rules out most boxes.
    const bool isSphere = volume.kind == Volume::Kind::Sphere;
    const float radius = isSphere ? volume.halfSize.x : glm::length(volume.halfSize);
    // This is a distance only if the ray's direction has unit length.
    const float nearest = glm::dot(volume.center - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), volume.center);
    if (miss > radius) return {};

    // Half the chord is taken off the closest point. With radius 5, miss 3 and nearest 10, the ray
    // enters at 10 - 4 = 6.
    float distance = nearest - std::sqrt(radius * radius - miss * miss);
    if (!isSphere) {
        const btTransform box = PlacementOf(volume);
        // The segment begins and ends outside the box, so Bullet finds the entry even when the ray
        // itself starts inside. With radius 3 and nearest 10 it runs from 4 to 16, and a share of
        // 0.25 means 7.
        const float start = nearest - 2 * radius;
        const float length = 4 * radius;
        btScalar share = 1;
        btVector3 normal;
        if (!btRayAabb(box.invXform(ToBullet(ray.At(start))), box.invXform(ToBullet(ray.At(start + length))),
                       -ToBullet(volume.halfSize), ToBullet(volume.halfSize), share, normal)) {
            return {};
        }
        distance = start + share * length;
    }
    // A negative distance means that the entry lies behind the ray's origin.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Overlap(const Volume& a, const Volume& b) {
    BulletShape shapeA(a);
    BulletShape shapeB(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput placements;
    placements.m_transformA = PlacementOf(a);
    placements.m_transformB = PlacementOf(b);
    btPointCollector closest;
    // For volumes that cut into each other the depth solver gives a negative distance, which
    // passes the gap test too.
    btGjkPairDetector(shapeA.Get(), shapeB.Get(), &simplex, &depth).getClosestPoints(placements, closest, nullptr);
    // There is no closest pair of points only where the two lie deep inside each other.
    return !closest.m_hasResult || closest.m_distance <= c_TouchingGap;
}

bool MeetOnTheWay(const Volume& aFrom, const Volume& aTo, const Volume& bFrom, const Volume& bTo) {
    // The shapes take their final sizes for the whole sweep; the first volumes give only
    // placements.
    BulletShape shapeA(aTo);
    BulletShape shapeB(bTo);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btConvexCast::CastResult meeting;
    return btContinuousConvexCollision(shapeA.Get(), shapeB.Get(), &simplex, &depth)
        .calcTimeOfImpact(PlacementOf(aFrom), PlacementOf(aTo), PlacementOf(bFrom), PlacementOf(bTo), meeting);
}
