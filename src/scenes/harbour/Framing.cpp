/*
 * Places its object as the camera's viewpoint for the level, on being enabled and again whenever
 * the screen is resized, and shows or hides the offers to match.
 */
#include "scenes/harbour/Framing.h"

#include "core/camera/CameraController.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "scenes/harbour/Offers.h"

namespace Harbour {

void Framing::OnEnabled() {
    GetWorld().OnScreenResized.Subscribe(this, &Framing::FollowScreen);
    // This sets the placement; the camera itself is moved in FollowScreen.
    Frame();
}

void Framing::OnDisabled() {
    GetWorld().OnScreenResized.Unsubscribe(this);
    if (const Ref<Offers> offers = Offers::Instance()) offers->Hide();
}

void Framing::Frame() {
    const HarbourView view(m_Layout, GetWorld().ScreenSize());
    Object().SetPosition(view.cameraPosition);
    Object().SetRotation(view.cameraRotation);
    if (const Ref<Offers> offers = Offers::Instance()) offers->ShowIn(view);
}

void Framing::FollowScreen() {
    Frame();
    const Ref<CameraController> camera = GetWorld().Find<CameraController>();
    if (!camera) return;
    // A tween still running would go on moving the camera after it is put in its new place.
    Tween::KillAll(camera->Object());
    camera->SetCameraProperties(Object(), HarbourView::c_FieldOfView, true, CameraController::c_NoOverride);
}

}  // namespace Harbour
