#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class Camera;
class OutlineEffect;
class OverlayCameraController;
class Transform;

/// On the main camera: takes it to each level's placement, and brings up the boat picker's overlay view.
class CameraController : public Component {
public:
    static constexpr float c_DefaultLerpDuration = 0.5f;
    static constexpr float c_NoOverride = -1;

    bool m_EqualWidth = false;  ///< The orthographic size is meant as half the width, not half the height.
    Ref<OverlayCameraController> m_OverlayCameraController;
    Ref<OutlineEffect> m_Outliner;

    Ref<Camera> Cam;                 ///< Taken at creation.
    LayerMask m_DefaultCullingMask;  ///< Taken at creation.

    /// Glides to where the placement is now. The field of view and the default culling mask apply at once.
    void SetCameraProperties(const Transform& camPlacement, float fov, bool isInstant, float overrideLerpDuration);
    /// At once.
    void SetCameraProperties(const Transform& camPlacement, float fov, LayerMask cullingMask);
    /// The outline effect is off while the overlay is on.
    void ActivateOverlayCamera(bool isActive);
    void EqualWidth();

    void OnCreated() override;
};
