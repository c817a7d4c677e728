/*
 * Keeps the count of one power-up and takes it through unlocking, use and purchase. A tap on the
 * button arrives as `OnClickUse` or `OpenPurchasePopUp`; the game answers a use through `Used`,
 * and both kinds of payment end in `CompletePurchase`. The button is held down from the tap on, so
 * each of these paths has to end in `Released`. `Initialize` must come first, because it stores
 * the callbacks and hands this object to the button and popups.
 */
#include "screens/powerups/PowerUpUI.h"

#include "screens/TapFeedback.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/powerups/PowerUpGuideUI.h"
#include "screens/powerups/PowerUpPurchasePopUp.h"
#include "screens/powerups/PowerUpUnlockPopUp.h"
#include "services/ads/VelmoraAds.h"
#include "widgets/rewards/FloatingMoney3D.h"

namespace {

constexpr float c_OnboardingDelay = 0.5f;
constexpr float c_IconCameraDistance = 5;

}  // namespace

void PowerUpUI::Initialize(int count, int level, PowerUpUseRequest onUse, PowerUpPurchaseReport onPurchase,
                           const Kestrune::Core::Data::GameData& gameData) {
    // A request still waiting from the level before would make `OnClickUse` ignore the new level's
    // taps.
    m_PendingUseResult = false;
    SetUsed(false);
    OnUse = std::move(onUse);
    OnPurchase = std::move(onPurchase);
    m_Count = count;

    m_PowerUpButton->Initialize(*this, level);
    if (m_UnlockPopUp) m_UnlockPopUp->Initialize(*this);
    if (m_PurchasePopUp) m_PurchasePopUp->Initialize(*this, gameData);
    // Claiming replaces `c_NeverGranted` with a real count, so a replay of the unlock level that
    // passes that count in doesn't offer the supply again.
    if (level == m_UnlockLevel && m_Count == PowerUpData::c_NeverGranted) OpenUnlockPopUp();
}

void PowerUpUI::AddPowerUp(int amount) {
    // `c_NeverGranted` is a marker and not an amount, so a first addition replaces it. Otherwise a
    // count of 2 and an amount of 3 give 5.
    SetCount(m_Count == PowerUpData::c_NeverGranted ? amount : SaturatingAdd(m_Count, amount));
}

void PowerUpUI::SetCount(int count) {
    m_Count = count;
    m_PowerUpButton->SetCount();
}

void PowerUpUI::OnClickUse() {
    if (m_PendingUseResult || m_IsUsed) return;
    // Set before the request goes out, because the game may answer within the call. Set
    // afterwards, it would undo the reset in `Used` and block later uses. The description opens
    // first for the same reason: `Used` has to find it open to close it.
    m_PendingUseResult = true;
    if (m_OnboardingPanel) m_OnboardingPanel->ClosePanel();
    if (m_DescriptionPanel) m_DescriptionPanel->OpenPanel();
    Invoke(OnUse, *this, Bind([this](bool isUsed) { Used(isUsed); }));
}

void PowerUpUI::Used(bool isUsed) {
    m_PendingUseResult = false;
    if (isUsed) {
        SetCount(m_Count - 1);
        if (m_IsSingleUse) SetUsed(true);
    }
    if (m_DescriptionPanel) m_DescriptionPanel->ClosePanel();
    // Also after a refused use, which costs nothing but has still left the bar's raycaster off.
    m_PowerUpButton->Released();
}

void PowerUpUI::SetUsed(bool isUsed) {
    m_IsUsed = isUsed;
    m_PowerUpButton->SetUsed(isUsed);
}

void PowerUpUI::OpenUnlockPopUp() {
    if (!m_UnlockPopUp) return;
    m_UnlockPopUp->OpenPanel();
    PowerUpPopUpOpenStatus.Raise(true);
}

void PowerUpUI::OnClickUnlock(const Transform& origin) {
    PowerUpPopUpOpenStatus.Raise(false);
    FlyIconFrom(origin);
    if (m_UnlockPopUp) m_UnlockPopUp->ClosePanel();
    SetCount(m_UnlockCount);
    if (m_OnboardingPanel) CallAfter(c_OnboardingDelay, [this] { m_OnboardingPanel->OpenPanel(); });
}

void PowerUpUI::OpenPurchasePopUp() {
    m_PurchasePopUp->OpenPanel();
    PowerUpPopUpOpenStatus.Raise(true);
}

void PowerUpUI::ClosePurchasePopUp() {
    m_PurchasePopUp->ClosePanel();
    m_PowerUpButton->Released();
    PowerUpPopUpOpenStatus.Raise(false);
}

void PowerUpUI::OnClickPurchase(const Transform& button) {
    FlyIconFrom(button);
    Kestrune::Core::AudioManager::PlayOneShot("Coin1");
    CompletePurchase(m_PurchaseCost);
}

void PowerUpUI::OnClickRV(const Transform& /*button*/) {
    TapFeedback::Soft();
    VelmoraAds::TryShowRewarded("rv_booster_" + ToString(m_Type), Bind([this] { CompletePurchase(c_PaidByVideo); }));
}

void PowerUpUI::CompletePurchase(int cost) {
    // The count goes up before the report, whose receiver may rely on it. With 0 left and a
    // purchase of 3, the game already finds 3.
    AddPowerUp(m_PurchaseCount);
    OnPurchase(cost, m_PurchaseCount, m_Type);
    ClosePurchasePopUp();
}

void PowerUpUI::UpdateAffordabilities() {
    if (m_PurchasePopUp) m_PurchasePopUp->UpdateAffordability();
}

// Left open at the end of a level, the popup would go on selling for coins that a revive has spent since it opened.
void PowerUpUI::ClosePurchasePopUpIfOpen() {
    if (m_PurchasePopUp && m_PurchasePopUp->IsActive()) ClosePurchasePopUp();
}

void PowerUpUI::FlyIconFrom(const Transform& origin) {
    const auto flights = FloatingMoney3D::Instance(GetWorld());
    // The flight is decoration, so without a `FloatingMoney3D` the claim or purchase goes on
    // without it.
    if (!flights) return;
    flights->Create3DFloatingObjectCall(1, origin.Position(), m_FloatingItemTemplate,
                                        Ref<Transform>(m_PowerUpButton->Object()), false, 0, true, {},
                                        c_IconCameraDistance);
}
