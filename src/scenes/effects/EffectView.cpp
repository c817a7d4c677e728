/*
 * Makes the two halves of an overlay, a camera for one layer and a full-screen image; the caller
 * joins them and sees to it that they are switched on.
 */
#include "scenes/effects/EffectView.h"

#include "scenes/skin/Box.h"

namespace Effects {

Camera& AddLayerCamera(SceneObject& parent, int layer) {
    Camera& camera = parent.AddChild("LayerCamera").Add<Camera>();
    camera.SetEnabled(false);
    camera.m_IsMain = false;
    camera.m_CullingMask = {layer};
    camera.m_ClearColor = c_Clear;
    return camera;
}

RawImage& AddScreenImage(SceneObject& parent, int sortingOrder) {
    return Skin::AddHidden<RawImage>(Skin::AddScreen(parent, "Overlay", sortingOrder), "Image", Skin::Fill());
}

}  // namespace Effects
