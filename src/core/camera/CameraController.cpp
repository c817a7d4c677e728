/*
 * Places the main camera, either at once or by tweens, and swaps the outline effect for the
 * overlay view. Creation must come first: it fetches the camera and records the culling mask that
 * the gliding overload restores.
 */
#include "core/camera/CameraController.h"

#include "core/camera/OverlayCameraController.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

void CameraController::OnCreated() {
    Cam = Object().Get<Camera>();
    m_DefaultCullingMask = Cam->m_CullingMask;
    if (m_EqualWidth) EqualWidth();
    GetWorld().GetAudio().SetListener(Object());
}

void CameraController::SetCameraProperties(const Transform& camPlacement, float fov, bool isInstant,
                                           float overrideLerpDuration) {
    // An instant placement ignores `overrideLerpDuration`.
    if (isInstant) {
        SetCameraProperties(camPlacement, fov, m_DefaultCullingMask);
        return;
    }
    // Only exactly -1 selects the default of 0.5 seconds; a 0 is passed on as the duration.
    const float duration = overrideLerpDuration == c_NoOverride ? c_DefaultLerpDuration : overrideLerpDuration;
    Tween::Move(Object(), camPlacement.Position(), duration).Eased(Ease::InOutSine);
    Tween::Rotate(Object(), camPlacement.Rotation(), duration).Eased(Ease::InOutSine);
    Cam->m_FieldOfView = fov;
    Cam->m_CullingMask = m_DefaultCullingMask;
}

void CameraController::SetCameraProperties(const Transform& camPlacement, float fov, LayerMask cullingMask) {
    Object().SetPosition(camPlacement.Position());
    Object().SetRotation(camPlacement.Rotation());
    Cam->m_FieldOfView = fov;
    Cam->m_CullingMask = cullingMask;
}

void CameraController::ActivateOverlayCamera(bool isActive) {
    m_OverlayCameraController->SetActivate(isActive);
    m_Outliner->SetEnabled(!isActive);
}

// Turns half a width into half a height: 9 at an aspect of 0.5 becomes 18. Each call divides
// again.
void CameraController::EqualWidth() { Cam->m_OrthographicSize /= Cam->Aspect(); }
