/*
 * Builds what the manager needs for boss levels: an offer to play one, a button to skip it, and
 * the message after a skip. Each helper lays out its widgets and stores them in the fields of its
 * panel, and AddBossScreens passes the finished panels to the manager. The two popups share one
 * sorting order.
 */
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "widgets/family/ConfirmationPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

ConfirmationPanel& AddOffer(SceneObject& root) {
    const auto popup = AddPopup<ConfirmationPanel>(
        root, "BossOffer", {.title = "Boss level!", .tone = c_Danger, .sortingOrder = Order::c_Boss});
    SceneObject& contents = AddContents(popup);
    AddSubject(contents, "skull");
    popup.panel.m_Text = AddMessage(contents, "A mighty jam lies ahead.\nDare you take it on, captain?");
    popup.panel.m_OkButton = AddTextButton(contents, "boss-accept", Sized(c_WideButton), c_Green, "Bring it on!");
    popup.panel.m_CancelButton = AddTextButton(contents, "boss-decline", Sized(c_MediumButton), c_Blue, "Sail past");
    return popup.panel;
}

/// In the gap between the offer in the left corner and the power-ups.
ButtonPanel& AddSkipButton(SceneObject& hud) {
    auto& panel =
        AddHidden<ButtonPanel>(hud, "SkipPanel", At(Anchor::c_Bottom, {-246, c_BottomStrip - 24}, {108, 126}));
    // The face carries the icon and caption, while the panel gets the widget.
    const auto button = AddButton(panel.Object(), "skip", Fill(), c_Blue);
    AddIcon(button.face, "skip", At({0, 17}, {60, 60}));
    AddLabel(button.face, "Caption", FromBottom(27, {88, 40}), "Skip", 31);
    panel.m_Button = button.widget;
    return panel;
}

MessagePanel& AddSkippedMessage(SceneObject& root) {
    const auto popup =
        AddPopup<MessagePanel>(root, "BossSkipped", {.title = "Boss skipped", .sortingOrder = Order::c_Boss});
    SceneObject& contents = AddContents(popup);
    AddSubject(contents, "anchor");
    popup.panel.m_Text = AddMessage(contents, "No harm done.\nOn to calmer waters!");
    // A single button, as there is nothing left to choose.
    popup.panel.m_OkButton = AddTextButton(contents, "ok", Sized(c_MediumButton), c_Green, "OK");
    return popup.panel;
}

}  // namespace

// The popups go under `root` and the skip button under `hud`, so both must exist before this call.
void AddBossScreens(SceneObject& root, SceneObject& hud, UIManager& manager) {
    manager.m_IsActivateBossLevelSystem = true;
    manager.m_BossStartPanel = AddOffer(root);
    manager.m_SkipPanel = AddSkipButton(hud);
    manager.m_BossLevelSkippedPanel = AddSkippedMessage(root);
}

}  // namespace ScreenSections
