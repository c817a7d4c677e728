/*
 * Converts between world, viewport and pixel coordinates and builds the clip matrix. All of it
 * rests on HalfExtentAt, so picking and drawing agree on what is in view. The lens settings may
 * come from another camera, but position, rotation, pixel size and aspect are this camera's own.
 * Cameras add themselves to the stage's list while enabled, and Main searches that list.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

Ref<Camera> Camera::Main(const World& world) {
    for (Camera* camera : world.GetStage().m_Cameras) {
        if (camera->m_IsMain && !camera->m_Target) return camera;
    }
    return {};
}

void Camera::OnEnabled() { GetWorld().GetStage().m_Cameras.push_back(this); }

void Camera::OnDisabled() { std::erase(GetWorld().GetStage().m_Cameras, this); }

Int2 Camera::PixelSize() const {
    const Int2 screen = GetWorld().ScreenSize();
    // Held to at least 1 by 1, so that an empty screen or target can't cause a division by zero in
    // the aspect.
    return glm::max(m_Target ? m_Target->Resolution(screen) : screen, 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const {
    const Camera& lens = Lens();
    const float halfHeight =
        lens.m_IsOrthographic ? lens.m_OrthographicSize : distance * std::tan(glm::radians(lens.m_FieldOfView) / 2);
    const float aspect = Aspect();
    // With a fit of 1.5 and an aspect of 0.75 the factor is 2: half the width becomes 1.5 times
    // halfHeight, just as at an aspect of 1.5, and the height doubles. A fit of 0 leaves the
    // factor at 1.
    return Vec2(aspect, 1) * halfHeight * std::max(1.f, lens.m_FitAspect / aspect);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    // The conjugate undoes the rotation only if that is of unit length.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const Vec2 halfExtent = HalfExtentAt(local.z);
    // In perspective the view shrinks to nothing at the camera's own depth, so the centre is
    // returned instead of dividing by zero. Behind the camera the extent is negative and the point
    // comes out mirrored; callers should look at z first.
    if (halfExtent.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / halfExtent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfExtentAt(viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    // Two points at different depths serve both projections: perspective rays fan out, while
    // orthographic ones run parallel from different origins.
    const Vec3 origin = ScreenToWorldPoint({pixel, Lens().m_NearPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({pixel, Lens().m_FarPlane}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    const Camera& lens = Lens();
    const Vec2 half = HalfExtentAt(lens.m_NearPlane);
    // Both functions take the same arguments, with the extents measured on the near plane. They
    // are left-handed, to match z forward, and map depth to -1..1.
    const auto project = lens.m_IsOrthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    const SceneObject& eye = Object();
    const Mat4 worldToView = glm::translate(Mat4(glm::conjugate(eye.Rotation())), -eye.Position());
    return project(-half.x, half.x, -half.y, half.y, lens.m_NearPlane, lens.m_FarPlane) * worldToView;
}
