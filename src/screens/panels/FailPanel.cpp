/*
 * Sets up the revive offer of the fail popup and reports the chosen payment through OnRevive. The
 * price and affordability stored by InitializeRevivePanel decide what a later tap does.
 */
#include "screens/panels/FailPanel.h"

#include "engine/ui/Label.h"
#include "screens/PriceLabel.h"

namespace Kestrune::UI {

void FailPanel::Initialize() {
    m_ReviveButtonCash->AddListener(Bind([this] { Revive(ReviveType::Currency); }));
    m_ReviveButtonRV->AddListener(Bind([this] { Revive(ReviveType::RV); }));
}

void FailPanel::InitializeRevivePanel(bool canRevive, int /*availableRevives*/, int reviveCost, int currentCurrency,
                                      bool isDefaultFailReason, FailReason failReason) {
    if (canRevive) {
        m_ReviveCost = reviveCost;
        m_IsAffordable = currentCurrency >= reviveCost;
        m_CostText->SetText(reviveCost == 0 ? "Free" : std::to_string(reviveCost));
        ShowAffordability(*m_CostText, m_IsAffordable);
    }
    m_ReviveButtons->SetActive(canRevive);
    m_ReviveButtonCash->SetActive(canRevive);
    // The video is offered only when the coins fall short: with a cost of 100 and 80 coins both
    // buttons show, but the cash one raises nothing.
    m_ReviveButtonRV->SetActive(canRevive && !m_IsAffordable);

    // For the default reason the explanation parts stay as they are.
    if (isDefaultFailReason) return;
    for (const FailReasonPanelData& reason : m_FailReasonPanelDatas) {
        reason.failReasonPanel->SetActive(reason.failReason == failReason);
    }
}

void FailPanel::Revive(ReviveType reviveType) {
    if (reviveType == ReviveType::RV) {
        OnRevive.Raise(0, reviveType);
    } else if (m_IsAffordable) {
        OnRevive.Raise(m_ReviveCost, reviveType);
    }
}

}  // namespace Kestrune::UI
