#include "screens/powerups/PowerUpGuideUI.h"

#include "engine/ui/CanvasGroup.h"
#include "screens/FocusableUI.h"

namespace {

constexpr float c_FadeDuration = 0.5f;

}  // namespace

void PowerUpGuideUI::OpenPanel(bool /*isImmediate*/, Action /*onOpened*/, float /*delay*/) {
    m_FocusableUI->FocusPanel();
    SetActive(true);
    FadeTo(1);
}

void PowerUpGuideUI::ClosePanel(bool /*isImmediate*/, Action /*onClosed*/) {
    FadeTo(0).OnComplete(Bind([this] {
        m_FocusableUI->EndFocusPanel();
        SetActive(false);
    }));
}

// A fade out that ran on would hide a guide that has been opened again.
Tween PowerUpGuideUI::FadeTo(float alpha) {
    m_Fade.Kill();
    return m_Fade = Tween::Fade(*m_FadeGroup, alpha, c_FadeDuration);
}
