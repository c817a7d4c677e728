/*
 * Decides whether the player can pay and which buttons respond, and leaves the purchase itself to
 * `PowerUpUI`. `Initialize` has to run before an open, which compares the price with the coins in
 * the game data. A successful purchase comes back as a call to close the popup.
 */
#include "screens/powerups/PowerUpPurchasePopUp.h"

#include "core/data/GameData.h"
#include "engine/ui/Label.h"
#include "screens/PriceLabel.h"
#include "screens/TapFeedback.h"
#include "screens/powerups/PowerUpUI.h"
#include "services/ads/VelmoraAds.h"

void PowerUpPurchasePopUp::OnCreated() {
    UIPanel::OnCreated();
    m_CloseButton->AddListener(Bind([this] { OnClickClose(); }));
    m_Button->AddListener(Bind([this] { OnClick(); }));
    m_RVButton->AddListener(Bind([this] { OnClickRV(); }));
}

void PowerUpPurchasePopUp::Initialize(PowerUpUI& powerUp, const Kestrune::Core::Data::GameData& gameData) {
    m_PowerUpUI = powerUp;
    m_GameData = gameData;
    m_CostText->SetText(std::to_string(powerUp.m_PurchaseCost));
    m_CountText->SetText(fmt::format("x{}", powerUp.m_PurchaseCount));
}

void PowerUpPurchasePopUp::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    m_Button->SetInteractibility(true);
    // The coins may have changed since the last open, so the choice between coins and video is
    // made afresh.
    UpdateAffordability();
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
}

void PowerUpPurchasePopUp::UpdateAffordability() {
    // Exact change is enough: at a cost of 100, 100 coins will do and 99 won't.
    m_IsAffordable = m_GameData->Get<int>("softCurrency") >= m_PowerUpUI->m_PurchaseCost;
    const bool offersVideo = !m_IsAffordable && VelmoraAds::IsRewardedReady();
    m_Button->SetActive(true);
    m_RVButton->SetActive(offersVideo);
    if (offersVideo) m_RVButton->SetInteractibility(true);
    ShowAffordability(*m_CostText, m_IsAffordable);
}

void PowerUpPurchasePopUp::OnClick() {
    TapFeedback::Firm();
    // The coin button stays tappable without enough coins, so such a tap gives its feedback and
    // ends here.
    if (!m_IsAffordable) return;
    // Goes dead before the purchase, so that a second tap during the close can't buy again.
    m_Button->SetInteractibility(false);
    m_PowerUpUI->OnClickPurchase(m_Button->Object());
}

void PowerUpPurchasePopUp::OnClickRV() {
    TapFeedback::Firm();
    m_Button->SetInteractibility(false);
    m_RVButton->SetInteractibility(false);
    m_PowerUpUI->OnClickRV(m_RVButton->Object());
}

void PowerUpPurchasePopUp::OnClickClose() {
    TapFeedback::Firm();
    m_PowerUpUI->ClosePurchasePopUp();
}
