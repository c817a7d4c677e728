#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/BulletShape.h"
#include "engine/physics/RigidBody.h"

/// The simulation of the dynamic bodies among the solid colliders. It runs no game code.
class Dynamics {
public:
    struct Meeting {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 pointOnA;
        Vec3 pointOnB;
    };

    Dynamics();
    ~Dynamics();

    /// Moves the bodies' objects, and returns the colliders that came to touch.
    std::vector<Meeting> Step(std::span<Collider* const> colliders, std::span<RigidBody* const> bodies, float seconds);

private:
    /// A solid collider as Bullet sees it.
    struct Proxy;
    using ColliderPair = std::pair<Ref<Collider>, Ref<Collider>>;

    void ReadScene(std::span<Collider* const> colliders);
    void Advance(float seconds);
    void StopAtFirstSurface(Proxy& proxy);
    void FindMeetings(std::vector<Meeting>& meetings);

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_Simulation{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};

    std::vector<std::unique_ptr<Proxy>> m_Proxies;  ///< In the order of the colliders.
    std::vector<ColliderPair> m_Touching;
};
