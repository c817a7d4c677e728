#pragma once

#include <utility>
#include <vector>

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;
class Rect;

namespace Kestrune::UI {

/// Shows a level's reward and the ways on. The screen manager wires its buttons.
class WinPanel : public UIPanel {
public:
    /// Each is optional.
    Ref<UIButton> m_NextLevelButton;
    Ref<UIButton> m_OpenMetaButton;
    Ref<UIButton> m_MultiplyRewardsButton;

    /// A holder shows only when there is something of its kind to win.
    std::vector<Ref<Rect>> m_CurrencyTextHolders;
    std::vector<Ref<Label>> m_CurrencyTexts;
    std::vector<Ref<Rect>> m_SodaTextHolders;
    std::vector<Ref<Label>> m_SodaTexts;

    int m_RewardMultiplier = 0;  ///< What a video multiplies the reward by.
    Ref<Label> m_MultiplierText;
    Ref<Label> m_MultipliedCurrencyText;
    Ref<Label> m_MultipliedSodaText;
    Ref<Rect> m_FloatingCashOrigin;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

    void SetRewards(int currencyReward, int sodaReward);
    void InitializeContinueButton(bool isGoToMeta, bool showMultiplier);
    void SetButtonsInteractable(bool isInteractable);

    /// Coins, then soda.
    std::pair<int, int> GetCurrentMultipliedReward() const { return m_CurrentMultipliedReward; }
    int GetMultiplier() const { return m_RewardMultiplier; }

private:
    std::pair<int, int> m_CurrentMultipliedReward;
};

}  // namespace Kestrune::UI
