/*
 * Starts the focus before fading the guide in, and on a close keeps both the focus and the object
 * until the fade out has finished, so that nothing vanishes half faded.
 */
#include "screens/powerups/PowerUpGuideUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/FocusableUI.h"

namespace {

constexpr float c_FadeDuration = 0.5f;

}  // namespace

void PowerUpGuideUI::OpenPanel(bool /*isImmediate*/, Action /*onOpened*/, float /*delay*/) {
    m_FocusableUI->FocusPanel();
    SetActive(true);
    Tween::Fade(*m_FadeGroup, 1, c_FadeDuration);
}

void PowerUpGuideUI::ClosePanel(bool /*isImmediate*/, Action /*onClosed*/) {
    Tween::Fade(*m_FadeGroup, 0, c_FadeDuration).OnComplete(Bind([this] {
        m_FocusableUI->EndFocusPanel();
        SetActive(false);
    }));
}
