/*
 * Passes a claim to `PowerUpUI`, which grants the supply and sends the icon flying from this
 * popup, so `Initialize` has to run before the button is tapped.
 */
#include "screens/powerups/PowerUpUnlockPopUp.h"

#include "engine/ui/Label.h"
#include "screens/TapFeedback.h"
#include "screens/powerups/PowerUpUI.h"

void PowerUpUnlockPopUp::OnCreated() {
    UIPanel::OnCreated();
    m_Button->AddListener(Bind([this] { OnClick(); }));
}

void PowerUpUnlockPopUp::Initialize(PowerUpUI& powerUp) {
    m_PowerUpUI = powerUp;
    m_CountText->SetText(fmt::format("x{}", powerUp.m_UnlockCount));
}

void PowerUpUnlockPopUp::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    // Undoes the last claim, which left the button dead.
    m_Button->SetInteractibility(true);
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
}

void PowerUpUnlockPopUp::OnClick() {
    TapFeedback::Firm();
    ClosePanel();
    m_Button->SetInteractibility(false);
    m_PowerUpUI->OnClickUnlock(m_IconRect->Object());
}
