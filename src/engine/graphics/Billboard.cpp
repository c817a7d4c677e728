/*
 * Gives its object the main camera's rotation, turned further by the time since it was enabled.
 * With no main camera the rotation is left alone.
 */
#include "engine/graphics/Billboard.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

void Billboard::OnEnabled() {
    m_EnabledAt = Now();
    OnFrame();
}

void Billboard::OnFrame() {
    const Ref<Camera> camera = Camera::Main(GetWorld());
    if (!camera) return;
    const float turn = m_Spin * static_cast<float>(Now() - m_EnabledAt);
    // The spin is multiplied on the right, so it turns about the camera's own up axis and not the
    // world's.
    Object().SetRotation(camera->Object().Rotation() * AngleAxis(turn, c_Up));
}
