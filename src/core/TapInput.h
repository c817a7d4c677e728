#pragma once

#include "core/InputManager.h"
#include "engine/base/Math.h"
#include "engine/scene/LayerMask.h"

namespace Kestrune::Core {

/// Input that turns a touch beginning outside the interface into a ray into the scene: one a frame at most, and of
/// several the newest.
class TapInput : public InputManager {
public:
    static constexpr float c_RayLength = 1000;

    LayerMask m_DefaultLayer = LayerMask::Everything();
    LayerMask m_FocusLayer = LayerMask::Everything();  ///< Takes the place of the default while focus is active.
    bool m_IsFocusActive = false;

    void SetFocusActive(bool isActive) { m_IsFocusActive = isActive; }

    /// The main camera's ray through a pixel.
    Ray GetRay(Vec2 position) const;
    /// No interface element takes a touch at that pixel.
    bool IsPositionUnobstructed(Vec2 position) const;

    void OnFrame() override;

protected:
    /// `hit` is the object of the nearest collider on the ray, or of the rigid body that owns it; absent for a miss.
    virtual void OnTap(Ref<SceneObject> hit) = 0;
};

}  // namespace Kestrune::Core
