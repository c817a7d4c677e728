/*
 * Runs the popup that shows the lives and offers refills. Initialize stores the price and
 * callbacks, and OnLivesChanged then redraws everything: it picks the hearts or the infinite
 * display and, while lives are missing, has ShowOffers work out the price and choose the buttons.
 * Taps are only passed on to the stored callbacks, together with the tapped button's object. The
 * currency tap relies on m_IsAffordable from the last redraw, so a changed balance counts only
 * after OnLivesChanged has run again.
 */
#include "screens/lives/LivesRefillPanel.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "screens/PriceLabel.h"
#include "screens/TapFeedback.h"
#include "screens/lives/LifeIcon.h"
#include "screens/lives/LivesAmount.h"

namespace Kestrune::UI {
namespace {

// Calling an empty std::function throws, so the provider is tested first.
int Ask(const LivesRefillPanel::Provider& provider) { return provider ? provider() : 0; }

}  // namespace

void LivesRefillPanel::OnCreated() {
    UIPanel::OnCreated();
    m_RefillButton_Currency->AddListener(Bind([this] { OnClickCurrencyButton(); }));
    m_RefillButton_RV->AddListener(Bind([this] { OnClickRVButton(); }));
    m_RefillButton_Free->AddListener(Bind([this] { OnClickFreeLivesButton(); }));
}

void LivesRefillPanel::OnEnabled() {
    m_RefillButton_Currency->SetInteractibility(true);
    m_RefillButton_RV->SetInteractibility(true);
}

void LivesRefillPanel::OnStart() {
    m_CloseButton->AddListener(Bind([this] { CloseRefillPanel(); }));
}

// Stores the values without redrawing; a new price or provider shows up with the next
// OnLivesChanged.
void LivesRefillPanel::Initialize(int refillLifeCost, Provider onGetCurrency, ButtonAction onPurchase,
                                  ButtonAction onRV, ButtonAction onFreeLives, Provider onGetFreeLivesLeft) {
    m_RefillLifeCost = refillLifeCost;
    OnGetCurrency = std::move(onGetCurrency);
    OnGetFreeLivesLeft = std::move(onGetFreeLivesLeft);
    OnClickPurchase = std::move(onPurchase);
    OnClickRV = std::move(onRV);
    OnClickFreeLives = std::move(onFreeLives);
}

void LivesRefillPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    // The caller's callback runs before the close button is enabled. CloseRefillPanel disables
    // that button again, so each open has to pass through here to make it usable.
    const auto finish = [this, onOpened = std::move(onOpened)] {
        Invoke(onOpened);
        m_CloseButton->SetInteractibility(true);
    };
    UIPanel::OpenPanel(isImmediate, finish, delay);
}

void LivesRefillPanel::OnLivesChanged(int lives) {
    const bool isInfinite = lives == c_InfiniteLives;
    m_LivesGroup->SetActive(!isInfinite);
    m_InfiniteLivesGroup->SetActive(isInfinite);
    // With infinite lives the hearts keep their last state, since their group is hidden anyway.
    // Otherwise 3 lives pass true to the hearts at index 0, 1 and 2 and false to the rest.
    if (!isInfinite) {
        for (int index = 0; const Ref<LifeIcon>& heart : m_ActiveLiveIcons) heart->Initialize(index++ < lives);
    }

    const bool isFull = isInfinite || lives == c_Hearts;
    m_FullLivesGroup->SetActive(isFull);
    m_LifeTimeCounterGroup->SetActive(!isFull);
    if (isFull) {
        for (const auto& button : {m_RefillButton_Currency, m_RefillButton_RV, m_RefillButton_Free}) {
            button->SetActive(false);
        }
    } else {
        ShowOffers(c_Hearts - lives);
    }
}

void LivesRefillPanel::ShowOffers(int missingLives) {
    // At 15 coins a life, 3 missing lives cost 45. The saturating product keeps a huge price from
    // wrapping round to a negative one, which any balance would seem to cover.
    const int cost = SaturatingMultiply(m_RefillLifeCost, missingLives);
    m_IsAffordable = Ask(OnGetCurrency) >= cost;
    // A negative answer counts as no free lives, so exactly one of the RV and free buttons is
    // shown below.
    const int freeLives = std::max(Ask(OnGetFreeLivesLeft), 0);

    // The currency button appears even when the price is too high; OnClickCurrencyButton is what
    // holds back the purchase then.
    m_RefillButton_Currency->SetActive(true);
    m_RefillButton_RV->SetActive(freeLives == 0);
    m_RefillButton_Free->SetActive(freeLives > 0);
    m_FreeRefillLeftText->SetText(std::to_string(freeLives));
    for (const Ref<Label>& label : m_RefillLivesAmountTexts) label->SetText(fmt::format("+{}", missingLives));
    m_RefillLivesCostText->SetText(std::to_string(cost));
    ShowAffordability(*m_RefillLivesCostText, m_IsAffordable);
}

void LivesRefillPanel::OnTimeToNextLifeChanged(const std::string& remainingTime) {
    m_LifeTimeCounterText->SetText(remainingTime);
}

void LivesRefillPanel::CloseRefillPanel() {
    TapFeedback::Soft();
    TapFeedback::Click();
    ClosePanel();
    m_CloseButton->SetInteractibility(false);
}

void LivesRefillPanel::OnClickCurrencyButton() {
    TapFeedback::Soft();
    if (m_IsAffordable) Invoke(OnClickPurchase, m_RefillButton_Currency->Object());
}

void LivesRefillPanel::OnClickRVButton() {
    TapFeedback::Soft();
    Invoke(OnClickRV, m_RefillButton_RV->Object());
}

void LivesRefillPanel::OnClickFreeLivesButton() {
    TapFeedback::Soft();
    Invoke(OnClickFreeLives, m_RefillButton_Free->Object());
}

}  // namespace Kestrune::UI
