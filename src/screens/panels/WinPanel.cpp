/*
 * Shows the rewards of a level beside what they would be once multiplied, and picks which buttons
 * appear. `SetRewards` stores the multiplied pair that `GetCurrentMultipliedReward` hands out, so
 * it has to run before that pair is read. Opening makes the buttons respond, and closing makes
 * them dead again.
 */
#include "screens/panels/WinPanel.h"

#include "engine/ui/Label.h"

namespace Kestrune::UI {
namespace {

// An amount of 0 hides the holders, but the labels are still written, so no old number is left in
// them.
void ShowReward(int amount, const std::vector<Ref<Rect>>& holders, const std::vector<Ref<Label>>& labels) {
    for (const Ref<Rect>& holder : holders) holder->Object().SetActive(amount > 0);
    for (const Ref<Label>& label : labels) label->SetText(std::to_string(amount));
}

}  // namespace

void WinPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetButtonsInteractable(true);
}

void WinPanel::ClosePanel(bool isImmediate, Action onClosed) {
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    SetDimmed(false);
    SetButtonsInteractable(false);
}

void WinPanel::SetRewards(int currencyReward, int sodaReward) {
    ShowReward(currencyReward, m_CurrencyTextHolders, m_CurrencyTexts);
    ShowReward(sodaReward, m_SodaTextHolders, m_SodaTexts);

    // With a multiplier of 3, rewards of 50 and 2 are kept as 150 and 6.
    m_CurrentMultipliedReward = {SaturatingMultiply(m_RewardMultiplier, currencyReward),
                                 SaturatingMultiply(m_RewardMultiplier, sodaReward)};
    m_MultiplierText->SetText(fmt::format("x{}", m_RewardMultiplier));
    m_MultipliedCurrencyText->SetText(std::to_string(m_CurrentMultipliedReward.first));
    m_MultipliedSodaText->SetText(std::to_string(m_CurrentMultipliedReward.second));
}

// The first two buttons exclude each other: one flag shows one of them and hides the other.
void WinPanel::InitializeContinueButton(bool isGoToMeta, bool showMultiplier) {
    if (m_NextLevelButton) m_NextLevelButton->SetActive(!isGoToMeta);
    if (m_OpenMetaButton) m_OpenMetaButton->SetActive(isGoToMeta);
    if (m_MultiplyRewardsButton) m_MultiplyRewardsButton->SetActive(showMultiplier);
}

void WinPanel::SetButtonsInteractable(bool isInteractable) {
    for (const Ref<UIButton>& button : {m_NextLevelButton, m_OpenMetaButton, m_MultiplyRewardsButton}) {
        if (button) button->SetInteractibility(isInteractable);
    }
}

}  // namespace Kestrune::UI
