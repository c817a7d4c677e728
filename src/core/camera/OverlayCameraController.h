#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

/// On the overlay view's object, which is active only while the view shows or fades.
class OverlayCameraController : public Component {
public:
    Ref<CanvasGroup> m_OverlayGroup;
    float m_Duration = 1;  ///< Of a fade, in seconds.

    void SetActivate(bool active);

private:
    Tween m_Fade;
};
