/*
 * Drives a frame of physics and answers ray queries against one shared list of colliders. A step
 * first hands the pointer's state to the object it pressed, then moves bodies through the
 * simulation and tells of their contacts, and last looks for trigger overlaps, so triggers see
 * where the bodies ended. The pointer finds its object through the same ray query that callers
 * use.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerWatch.h"
#include "engine/physics/VolumeQueries.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace {

// Both arguments are weak because an earlier handler may have destroyed either collider. `other`
// is checked again for each component for the same reason.
void TellOfContact(Ref<Collider> collider, Ref<Collider> other, Vec3 point) {
    if (!collider) return;
    collider->Object().Notify([&](Component& component) {
        if (other) component.OnContact({*other, point});
    });
}

}  // namespace

Physics::Physics(World& world) : m_World(world), m_Triggers(std::make_unique<TriggerWatch>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float range, LayerMask layers) const {
    Collider* nearest = nullptr;
    for (Collider* collider : m_Colliders) {
        if (!layers.Contains(collider->Object().Layer())) continue;
        const Volume volume = collider->WorldVolume();
        if (volume.IsEmpty()) continue;
        const std::optional<float> distance = EntryDistance(ray, volume);
        // The range shrinks to the best hit so far. With hits at 30, 50 and 30, the first 30 wins,
        // since an equal distance doesn't replace it.
        if (distance && *distance < range) {
            nearest = collider;
            range = *distance;
        }
    }
    if (!nearest) return {};
    const Ref<RigidBody> body = nearest->Body();
    return RayHit{ray.At(range), range, nearest, body ? body->Object() : nearest->Object()};
}

void Physics::Step() {
    FollowPointer();
    MoveBodies();
    m_Triggers->Step();
}

void Physics::Add(Collider& collider) {
    m_Colliders.push_back(&collider);
    m_Triggers->Add(collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(m_Colliders, &collider);
    m_Triggers->Remove(collider);
}

void Physics::FollowPointer() {
    const Input& input = m_World.GetInput();
    const bool isDown = input.IsPointerDown();
    if (isDown && input.Touches().front().phase == TouchPhase::Began) {
        // The object stays pressed until release, so it's told of drags even when the pointer has
        // left it.
        m_Pressed = ObjectAt(input.PointerPosition());
        if (m_Pressed) m_Pressed->Notify(&Component::OnPointerPressed);
    } else if (m_Pressed && isDown) {
        m_Pressed->Notify(&Component::OnPointerDragged);
    } else if (m_Pressed) {
        // Cleared before the handlers run, so a release is told once.
        std::exchange(m_Pressed, {})->Notify(&Component::OnPointerReleased);
    }
}

Ref<SceneObject> Physics::ObjectAt(Vec2 pixel) const {
    if (m_Colliders.empty()) return {};
    const Ref<Camera> camera = Camera::Main(m_World);
    if (!camera || m_World.GetInterface().Raycast(pixel)) return {};
    const std::optional<RayHit> hit =
        Raycast(camera->ScreenPointToRay(pixel), camera->m_FarPlane, camera->m_CullingMask);
    return hit ? hit->object : Ref<SceneObject>();
}

void Physics::MoveBodies() {
    if (std::ranges::none_of(m_Bodies, &RigidBody::IsDynamic)) {
        m_Dynamics.reset();
        return;
    }
    if (!m_Dynamics) m_Dynamics = std::make_unique<Dynamics>();
    // The simulation has finished before a handler runs, so handlers may change the collider and
    // body lists.
    for (const Dynamics::Meeting& meeting : m_Dynamics->Step(m_Colliders, m_Bodies, m_World.FrameTime())) {
        TellOfContact(meeting.a, meeting.b, meeting.pointOnA);
        TellOfContact(meeting.b, meeting.a, meeting.pointOnB);
    }
}
