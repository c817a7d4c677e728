#pragma once

#include <vector>

#include "screens/panels/FailReason.h"
#include "screens/panels/ReviveType.h"
#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;

namespace Kestrune::UI {

/// The part of the fail popup that explains one reason.
struct FailReasonPanelData {
    FailReason failReason = FailReason::out_of_slots;
    Ref<SceneObject> failReasonPanel;
};

/// Offers a retry and, while the level allows it, a revive: for coins or, when those don't suffice, for a video.
class FailPanel : public UIPanel {
public:
    Ref<SceneObject> m_ReviveButtons;  ///< The group around the two revive buttons.
    Ref<UIButton> m_RetryButton;
    Ref<UIButton> m_ReviveButtonCash;
    Ref<UIButton> m_ReviveButtonRV;
    Ref<Label> m_CostText;
    std::vector<FailReasonPanelData> m_FailReasonPanelDatas;

    /// With the coins to charge.
    Event<int, ReviveType> OnRevive;

    /// Wires the revive buttons. Called once.
    void Initialize();
    /// The coins are not read again while the popup is open.
    void InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currentCurrency,
                               bool isDefaultFailReason, FailReason failReason);
    void Revive(ReviveType reviveType);

private:
    bool m_IsAffordable = true;
    int m_ReviveCost = 0;
};

}  // namespace Kestrune::UI
