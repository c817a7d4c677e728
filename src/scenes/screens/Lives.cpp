/*
 * Builds the two views of the player's lives, the small counter in the HUD and the refill popup,
 * and ties them to one LivesManager. The LivesManager is created first because the counter takes
 * its starting texts from it. The popup is put together as one stack of hearts, countdown and
 * refill buttons, where the parts that depend on the state begin hidden.
 */
#include "scenes/screens/Pieces.h"
#include "scenes/screens/TopBarLayout.h"
#include "screens/lives/LifeIcon.h"
#include "screens/lives/LivesManager.h"
#include "screens/lives/LivesPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

// Both begin as full lives look: the manager draws them only once its countdown runs.
namespace ScreenSections {
namespace {

constexpr float c_HeartSize = 124;
constexpr Vec2 c_HeartWell{c_ContentWidth, 190};

// Reads only the starting texts from `lives`. The pill and the heart are both children of the
// button's object, so the whole widget belongs to one clickable element.
LivesPanel& AddWidget(SceneObject& hud, const LivesManager& lives) {
    SceneObject& object = AddBox(hud, "LivesPanel", TopBar::c_Lives);
    Canvas::AddNested(object, Order::c_Counters);
    SceneObject& button = AddBox(object, "lives", Fill());
    SceneObject& pill = AddPill(button, "Pill", Fill({8, 4}, {8, 0}));
    SceneObject& heart = AddIcon(button, "heart", At(Anchor::c_Left, {42, 0}, {92, 92})).Object();

    auto& panel = object.Add<LivesPanel>();
    panel.m_LivesText = AddLabel(heart, "Count", Fill({20, 10}, {0, 4}), std::to_string(lives.DefaultMaxLives), 44);
    // The text begins where the heart ends. The pill's left edge is 8 + 8 = 16 into the button and
    // the text starts 42 + 30 = 72 further in, at 88, while the heart is centred at 42 and reaches
    // 42 + 46 = 88.
    panel.m_TimeToNextLifeText = AddLabel(pill, "Time", Fill({42, 0}, {30, 2}), lives.CustomFullLivesText, 38);
    panel.m_Button = button.Add<UIButton>();
    panel.m_Button->m_Button = MakeClickable(button);
    return panel;
}

void AddHearts(SceneObject& contents, LivesRefillPanel& panel) {
    SceneObject& well = AddWell(contents, "Well", Sized(c_HeartWell));
    const Row hearts(well, "Hearts", Sized({c_ContentWidth, c_HeartSize / 2}));
    panel.m_LivesGroup = hearts.Object();
    // A full heart lies over each empty one as its child, so an icon can lose its filling and keep
    // its outline. The icons are pushed in the order in which they join the row.
    for (int index = 0; index < LivesRefillPanel::c_Hearts; ++index) {
        SceneObject& empty = AddIcon(hearts.Object(), "heart-empty", Sized(Vec2(c_HeartSize))).Object();
        auto& icon = empty.Add<LifeIcon>();
        icon.m_BackgroundImage = Rect::Of(empty);
        icon.m_LifeImage = AddIcon(empty, "heart", Fill()).GetRect();
        panel.m_ActiveLiveIcons.push_back(icon);
    }
    // Shares the well with the row of hearts and would lie over it, so only one of the two groups
    // should be active at a time.
    panel.m_InfiniteLivesGroup = AddIcon(well, "heart-infinite", Fill({0, 10})).Object();
    panel.m_InfiniteLivesGroup->SetActive(false);
}

void AddCountdown(SceneObject& contents, LivesRefillPanel& panel) {
    panel.m_FullLivesGroup = AddMessage(contents, "Your lives are full.\nOff you sail!").Object();

    SceneObject& countdown = AddBox(contents, "Countdown", Sized({c_ContentWidth, 170}));
    AddBodyText(countdown, "Caption", FromTop(30, {c_ContentWidth, 64}), "Next life in", 48);
    const Row time(AddPill(countdown, "Pill", FromBottom(50, {360, 92})), "Row", Fill({24, -8}));
    time.AddIcon("clock");
    panel.m_LifeTimeCounterText = time.AddText("");
    panel.m_LifeTimeCounterGroup = countdown;
    // The message and the countdown are separate elements of the stack. While the countdown is
    // inactive it takes up no room, and the popup opens on the full lives message alone.
    countdown.SetActive(false);
}

void AddRefillButtons(SceneObject& contents, LivesRefillPanel& panel) {
    const auto coins = AddButton(contents, "buy", Sized(c_WideButton), c_Green);
    coins.row.AddIcon("heart");
    panel.m_RefillLivesAmountTexts = {coins.row.AddText("")};
    panel.m_RefillLivesCostText = AddPrice(coins);
    panel.m_RefillButton_Currency = coins.widget;

    panel.m_RefillButton_RV = AddTextButton(contents, "buy-video", Sized(c_WideButton), c_Amber, "One life", "video");

    panel.m_RefillButton_Free = AddTextButton(contents, "claim", Sized(c_WideButton), c_Amber, "Free life", "heart");
    // Hung on the free button's own object, so that the badge with the remaining count appears and
    // disappears with the button.
    SceneObject& left =
        AddBadge(panel.m_RefillButton_Free->Object(), "Left", At(Anchor::c_TopRight, {-14, -14}, {76, 76}), c_Danger);
    panel.m_FreeRefillLeftText = AddLabel(left, "Count", Fill({10, 0}, {0, 2}), "0", 44);

    // With all three hidden the stack closes up below the message. Whoever shows an offer has to
    // activate its button.
    for (const auto& button : {panel.m_RefillButton_Currency, panel.m_RefillButton_RV, panel.m_RefillButton_Free}) {
        button->SetActive(false);
    }
}

LivesRefillPanel& AddRefillPopup(SceneObject& root) {
    const auto popup = AddPopup<LivesRefillPanel>(
        root, "LivesRefill", {.title = "Lives", .closeButton = "close", .sortingOrder = Order::c_PopUps});
    popup.panel.m_CloseButton = popup.close;
    SceneObject& contents = AddContents(popup);
    AddHearts(contents, popup.panel);
    AddCountdown(contents, popup.panel);
    AddRefillButtons(contents, popup.panel);
    return popup.panel;
}

}  // namespace

void AddLives(SceneObject& root, SceneObject& hud, UIManager& manager) {
    auto& lives = root.AddChild("Lives").Add<LivesManager>();
    // The LivesManager and the UIManager are given the same widget, and below the same popup, so a
    // change made through one is seen through the other.
    manager.m_LivesPanel = lives.m_LivesPanel = AddWidget(hud, lives);
    manager.m_LivesRefillPanel = lives.m_LivesRefillPanel = AddRefillPopup(root);
    manager.m_LivesManager = lives;
}

}  // namespace ScreenSections
