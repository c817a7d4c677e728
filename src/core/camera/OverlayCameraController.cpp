#include "core/camera/OverlayCameraController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

void OverlayCameraController::SetActivate(bool active) {
    // A fade-out left running would switch off the view that has been asked for since.
    m_Fade.Kill();
    if (active) {
        Object().SetActive(true);
        m_OverlayGroup->m_Alpha = 0;
        m_Fade = Tween::Fade(*m_OverlayGroup, 1, m_Duration);
    } else {
        m_Fade = Tween::Fade(*m_OverlayGroup, 0, m_Duration).OnComplete(Bind([this] { Object().SetActive(false); }));
    }
}
