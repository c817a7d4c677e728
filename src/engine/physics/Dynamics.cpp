#include "engine/physics/Dynamics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float c_LongestStep = 1.f / 60;
/// How deep a fast body is left in the surface that stopped it, so that the next step finds the contact.
constexpr float c_StopDepth = 0.01f;
constexpr float c_SizeTolerance = 1e-3f;
/// Lets a rolling ball come to rest, after which it sleeps.
constexpr float c_SpinDamping = 0.6f;

/// The default pools take megabytes. These overflow to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
}

bool IsSolid(const Collider& collider, const Volume& volume) {
    return collider.IsRunning() && !collider.m_IsTrigger && !volume.IsEmpty() &&
           glm::length(collider.Object().Position()) < RigidBody::c_LostDistance;
}

Vec3 GravityOn(const RigidBody& body) { return body.m_UsesGravity ? Physics::c_Gravity : c_Zero; }

/// For a body that has no shape to meet anything with.
void Drift(RigidBody& body, float seconds) {
    body.m_Velocity += GravityOn(body) * seconds;
    body.Object().SetPosition(body.Object().Position() + body.m_Velocity * seconds);
}

/// The first fixed surface on a body's way, but for those that it touches already.
struct FirstSurface final : btCollisionWorld::ConvexResultCallback {
    FirstSurface() { m_collisionFilterMask = btBroadphaseProxy::StaticFilter; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool /*isNormalInWorld*/) override {
        if (hit.m_hitFraction > 0) m_closestHitFraction = hit.m_hitFraction;
        return m_closestHitFraction;
    }
};

}  // namespace

struct Dynamics::Proxy {
    /// Without a `driver` it stands wherever the game puts it.
    Proxy(btDiscreteDynamicsWorld& simulation, Collider& collider, const Volume& volume, Ref<RigidBody> driver)
        : simulation(simulation),
          collider(collider),
          driver(driver),
          volume(volume),
          shapeSize(volume.halfSize),
          shape(volume),
          body(driver ? 1 : 0, nullptr, shape.Get()) {
        if (driver) {
            btVector3 inertia;
            shape.Get()->calculateLocalInertia(1, inertia);
            body.setMassProps(1, inertia);
            body.setDamping(0, c_SpinDamping);
        }
        body.setCenterOfMassTransform(PlacementOf(volume));
        body.setRestitution(1);  // Bullet multiplies those of the two sides.
        body.setUserPointer(this);
        simulation.addRigidBody(&body);
    }
    ~Proxy() { simulation.removeRigidBody(&body); }

    bool Suits(const Volume& now, Ref<RigidBody> driverNow) const {
        return driverNow == driver && glm::distance(now.halfSize, shapeSize) < c_SizeTolerance;
    }

    /// Takes over what the game has changed. True when that includes the placement.
    bool Read(const Volume& now) {
        const bool hasMoved = std::exchange(volume, now) != now;
        if (hasMoved) {
            body.setCenterOfMassTransform(PlacementOf(now));
            simulation.updateSingleAabb(&body);
        }
        if (driver) {
            const btVector3 velocity = ToBullet(driver->m_Velocity);
            const btVector3 gravity = ToBullet(GravityOn(*driver));
            if (velocity != body.getLinearVelocity() || gravity != body.getGravity()) body.activate();
            body.setLinearVelocity(velocity);
            body.setGravity(gravity);
            body.setRestitution(driver->m_Bounce);
        }
        return hasMoved;
    }

    void Write() {
        SceneObject& object = collider->Object();
        object.SetRotation(FromBullet(body.getOrientation()));
        const Vec3 offset = object.PointToWorld(collider->m_Center) - object.Position();
        object.SetPosition(FromBullet(body.getCenterOfMassPosition()) - offset);
        driver->m_Velocity = FromBullet(body.getLinearVelocity());
        volume = collider->WorldVolume();
    }

    btDiscreteDynamicsWorld& simulation;
    Ref<Collider> collider;
    Ref<RigidBody> driver;
    Volume volume;  ///< As last read or written.
    Vec3 shapeSize;
    BulletShape shape;
    btRigidBody body;
    btTransform stepStart = btTransform::getIdentity();
};

Dynamics::Dynamics() : m_Configuration(SmallPools()) { m_Simulation.setForceUpdateAllAabbs(false); }

Dynamics::~Dynamics() = default;

std::vector<Dynamics::Meeting> Dynamics::Step(std::span<Collider* const> colliders, std::span<RigidBody* const> bodies,
                                              float seconds) {
    ReadScene(colliders);

    std::vector<Meeting> meetings;
    const int steps = static_cast<int>(std::ceil(seconds / c_LongestStep));
    for (int step = 0; step < steps; ++step) {
        Advance(seconds / static_cast<float>(steps));
        FindMeetings(meetings);
    }

    for (RigidBody* body : bodies) {
        if (!body->IsDynamic()) continue;
        const Ref<Collider> shape = body->Object().Get<Collider>();
        if (!shape || !IsSolid(*shape, shape->WorldVolume())) Drift(*body, seconds);
    }
    for (const auto& proxy : m_Proxies) {
        if (proxy->driver) proxy->Write();
    }
    return meetings;
}

void Dynamics::ReadScene(std::span<Collider* const> colliders) {
    std::vector<std::unique_ptr<Proxy>> old = std::exchange(m_Proxies, {});
    m_Proxies.reserve(old.size());
    auto searchFrom = old.begin();
    bool hasGroundChanged = false;
    for (Collider* collider : colliders) {
        const Volume volume = collider->WorldVolume();
        if (!IsSolid(*collider, volume)) continue;
        Ref<RigidBody> driver = collider->Body();
        if (driver && !driver->IsDynamic()) driver = nullptr;
        if (driver && driver->Object().Get<Collider>() != collider) continue;

        const auto known = std::find_if(searchFrom, old.end(), [&](const auto& proxy) {
            return proxy->collider == collider && proxy->Suits(volume, driver);
        });
        if (known != old.end()) {
            m_Proxies.push_back(std::move(*known));
            searchFrom = known + 1;
        } else {
            m_Proxies.push_back(std::make_unique<Proxy>(m_Simulation, *collider, volume, driver));
        }
        hasGroundChanged |= m_Proxies.back()->Read(volume);
    }

    // A sleeping body doesn't notice by itself that what it lay on has moved or gone.
    hasGroundChanged |= std::ranges::any_of(old, [](const auto& proxy) { return proxy && !proxy->body.isActive(); });
    if (!hasGroundChanged) return;
    for (const auto& proxy : m_Proxies) proxy->body.activate();
}

void Dynamics::Advance(float seconds) {
    for (const auto& proxy : m_Proxies) proxy->stepStart = proxy->body.getWorldTransform();
    m_Simulation.stepSimulation(seconds, 0);
    for (const auto& proxy : m_Proxies) {
        if (proxy->driver && proxy->driver->m_IsContinuous) StopAtFirstSurface(*proxy);
    }
}

/// Takes a fast body back to the first surface that it crossed, at its full speed, and leaves the bounce to the next
/// step. Bullet's own continuous detection would brake it at a distance, with no bounce and a contact in mid-air.
void Dynamics::StopAtFirstSurface(Proxy& proxy) {
    const btVector3 from = proxy.stepStart.getOrigin();
    const btVector3 to = proxy.body.getCenterOfMassPosition();
    if (from.distance(to) < std::min({proxy.shapeSize.x, proxy.shapeSize.y, proxy.shapeSize.z}) / 2) return;

    btTransform end = proxy.stepStart;
    end.setOrigin(to);
    FirstSurface surface;
    m_Simulation.convexSweepTest(proxy.shape.Get(), proxy.stepStart, end, surface, c_StopDepth);
    if (!surface.hasHit()) return;
    end.setOrigin(from.lerp(to, surface.m_closestHitFraction));
    proxy.body.setCenterOfMassTransform(end);
}

void Dynamics::FindMeetings(std::vector<Meeting>& meetings) {
    const auto colliderOf = [](const btCollisionObject* body) {
        return static_cast<const Proxy*>(body->getUserPointer())->collider;
    };
    const std::vector<ColliderPair> touchedBefore = std::exchange(m_Touching, {});
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        const ColliderPair pair{colliderOf(manifold.getBody0()), colliderOf(manifold.getBody1())};
        const bool isNew = std::ranges::find(touchedBefore, pair) == touchedBefore.end();
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            // Bullet also keeps points that are merely close.
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (isNew && point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            m_Touching.push_back(pair);
            if (isNew) {
                meetings.push_back({pair.first, pair.second, FromBullet(point.getPositionWorldOnA()),
                                    FromBullet(point.getPositionWorldOnB())});
            }
            break;
        }
    }
}
