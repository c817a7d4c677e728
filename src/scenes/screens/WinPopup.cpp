/*
 * Builds the popup for a finished level: a coin pile, the rewards, a button that offers them
 * multiplied, and the ways onward. The amounts are created empty, and the panel receives
 * references to them. Both reward builders add to the same list of holders, so the order in which
 * they run is the order of that list.
 */
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "screens/panels/WinPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

constexpr int c_RewardMultiplier = 3;

/// Adds the second reward to a row, and returns its label.
Label& AddSoda(const Row& row, WinPanel& panel, float scale) {
    // Icon and amount are both recorded, so each call adds two entries. The popup ends with four:
    // the reward row's pair, then the button's.
    panel.m_SodaTextHolders.push_back(row.AddIcon("star", scale).GetRect());
    Label& amount = row.AddText("", scale);
    panel.m_SodaTextHolders.push_back(amount.GetRect());
    return amount;
}

void AddReward(SceneObject& contents, WinPanel& panel) {
    // In a row 116 high this gives text of about 100 units and a star of about 138.
    constexpr float c_Scale = 1.8f;
    panel.m_FloatingCashOrigin = AddSubject(contents, "coin-pile").GetRect();
    const Row row(contents, "Reward", Sized({c_ContentWidth, 116}));
    Label& coins = row.AddText("", c_Scale);
    panel.m_CurrencyTexts = {coins};
    panel.m_CurrencyTextHolders = {coins.GetRect()};
    panel.m_SodaTexts = {AddSoda(row, panel, c_Scale)};
}

void AddMultiplyButton(SceneObject& contents, WinPanel& panel) {
    const auto button = AddButton(contents, "multiply", Sized(c_WideButton), c_Amber);
    button.row.AddIcon("video");
    panel.m_MultiplierText = button.row.AddText("");
    button.row.AddGap();
    button.row.AddIcon("coin");
    panel.m_MultipliedCurrencyText = button.row.AddText("");
    panel.m_MultipliedSodaText = AddSoda(button.row, panel, 1);
    panel.m_MultiplyRewardsButton = button.widget;
    // The factor is stored only here, and the label for it stays empty, so no text in this
    // function repeats the number.
    panel.m_RewardMultiplier = c_RewardMultiplier;
}

}  // namespace

void AddWinPopup(SceneObject& root, UIManager& manager) {
    const auto popup = AddPopup<WinPanel>(root, "Win", {.title = "Level complete!", .sortingOrder = Order::c_PopUps});
    SceneObject& contents = AddContents(popup);
    AddReward(contents, popup.panel);
    AddMultiplyButton(contents, popup.panel);
    popup.panel.m_NextLevelButton = AddTextButton(contents, "next", Sized(c_MediumButton), c_Green, "Continue");
    popup.panel.m_OpenMetaButton = AddTextButton(contents, "home", Sized(c_MediumButton), c_Blue, "Home", "home");
    manager.m_WinPanel = popup.panel;
}

}  // namespace ScreenSections
