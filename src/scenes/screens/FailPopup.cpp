#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "screens/panels/FailPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

/// Smaller than on the other popups, so that the card with both ways to play on still leaves the berths in sight.
constexpr float c_ReasonIconSize = 120;

FailReasonPanelData AddReason(SceneObject& contents, FailReason reason, const std::string& icon, std::string message) {
    SceneObject& stack = AddStack(contents, "Reason");
    AddSubject(stack, icon, c_ReasonIconSize);
    AddMessage(stack, std::move(message), 1);
    stack.SetActive(reason == FailReason::out_of_slots);
    return {reason, stack};
}

void AddReviveOffer(SceneObject& contents, FailPanel& panel) {
    SceneObject& offer = AddStack(contents, "Revive");
    panel.m_ReviveButtons = offer;
    AddBodyText(offer, "Caption", Sized({c_ContentWidth, 50}), "Open one more and keep going?", 40).m_Alpha = 0.75f;

    const auto coins = AddButton(offer, "revive-coins", Sized(c_WideButton), c_Green);
    coins.row.AddText("Play on");
    panel.m_CostText = AddPrice(coins);
    panel.m_ReviveButtonCash = coins.widget;
    panel.m_ReviveButtonRV = AddTextButton(offer, "revive-video", Sized(c_WideButton), c_Amber, "Play on", "video");
}

}  // namespace

void AddFailPopup(SceneObject& root, UIManager& manager) {
    // Low on the screen: the player sees the berths and the queues while choosing.
    const auto popup = AddPopup<FailPanel>(
        root, "Fail", {.title = "Stuck!", .tone = c_Danger, .sortingOrder = Order::c_PopUps, .fromBottom = 125});
    SceneObject& contents = AddContents(popup);
    popup.panel.m_FailReasonPanelDatas = {
        AddReason(contents, FailReason::out_of_slots, "lifebuoy", "Every berth is taken."),
        AddReason(contents, FailReason::out_of_time, "clock", "Time has run out."),
    };
    AddReviveOffer(contents, popup.panel);
    popup.panel.m_RetryButton = AddTextButton(contents, "retry", Sized(c_MediumButton), c_Blue, "Retry", "restart");
    manager.m_FailPanel = popup.panel;
}

}  // namespace ScreenSections
