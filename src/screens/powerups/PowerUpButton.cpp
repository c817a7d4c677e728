/*
 * Draws one power-up as locked, ready, empty or used, and turns a tap into a use or an offer to
 * buy. `OnClick` shuts off the raycaster and shrinks the button, and it stays so until `PowerUpUI`
 * calls `Released`. `Initialize` has to come before the first tap, which needs the `PowerUpUI`
 * stored there.
 */
#include "screens/powerups/PowerUpButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Raycaster.h"
#include "screens/TapFeedback.h"
#include "screens/powerups/PowerUpUI.h"

namespace {

constexpr float c_PressedScale = 0.9f;
constexpr float c_PressDuration = 0.15f;

}  // namespace

void PowerUpButton::OnCreated() {
    m_Button->AddListener(Bind([this] { OnClick(); }));
}

void PowerUpButton::Initialize(PowerUpUI& powerUp, int level) {
    m_PowerUpUI = powerUp;
    const bool everUnlocks = powerUp.m_UnlockLevel != PowerUpUI::c_NeverUnlocked;
    // With an unlock level of 5, level 4 shows "Lv 5" and level 5 unlocks. `c_NeverUnlocked` is
    // -1, which each level would reach, so it needs its own test.
    const bool isUnlocked = everUnlocks && level >= powerUp.m_UnlockLevel;
    m_LockedText->SetText(everUnlocks ? fmt::format("Lv {}", powerUp.m_UnlockLevel) : "");
    m_Button->SetInteractibility(isUnlocked);
    m_CountObj->SetActive(isUnlocked);
    m_UnlockedObj->SetActive(isUnlocked);
    m_LockedObj->SetActive(!isUnlocked);
    SetCount();
}

void PowerUpButton::SetCount() {
    // Until the first level starts there is nothing to show.
    if (!m_PowerUpUI) return;
    const int count = m_PowerUpUI->GetCount();
    m_CountText->SetText(std::to_string(count));
    m_CountText->Object().SetActive(count > 0);
    m_PurchaseObj->SetActive(count <= 0);
}

void PowerUpButton::SetUsed(bool isUsed) {
    // A locked button must not become tappable through `SetUsed(false)`, which runs at each level
    // start.
    if (m_LockedObj->IsActive()) return;
    m_UnlockedObj->SetActive(true);
    m_GreyOutObj->SetActive(isUsed);
    m_Button->SetInteractibility(!isUsed);
}

void PowerUpButton::OnClick() {
    m_ButtonRaycaster->SetEnabled(false);
    TapFeedback::Firm();
    Tween::Scale(m_Button->Object(), c_PressedScale, c_PressDuration);
    if (m_PowerUpUI->GetCount() > 0) {
        m_PowerUpUI->OnClickUse();
    } else {
        m_PowerUpUI->OpenPurchasePopUp();
    }
}

void PowerUpButton::Released() {
    m_ButtonRaycaster->SetEnabled(true);
    // A quick answer can come while the press is still shrinking the button, and the two scalings
    // would then compete.
    Tween::KillAll(m_Button->Object());
    Tween::Scale(m_Button->Object(), 1, c_PressDuration);
}

Vec3 PowerUpButton::GetPosition() const { return m_Button->Object().Position(); }
