/*
 * Builds the two popups that ask whether the player wants to watch a video, one for an extra berth
 * and one for more passengers. Both go through AddConfirmation and differ only in their name and
 * wording and in the icon, so a change there reaches both.
 */
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "widgets/family/ConfirmationPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

ConfirmationPanel& AddConfirmation(SceneObject& root, std::string name, std::string title, const std::string& icon,
                                   std::string message) {
    const auto popup = AddPopup<ConfirmationPanel>(root, std::move(name),
                                                   {.title = std::move(title), .sortingOrder = Order::c_Offers});
    // The stack places its elements in the order in which they are added, so the calls below set
    // the order on the paper.
    SceneObject& contents = AddContents(popup);
    AddSubject(contents, icon);
    popup.panel.m_Text = AddMessage(contents, std::move(message));
    popup.panel.m_OkButton = AddTextButton(contents, "ok", Sized(c_WideButton), c_Amber, "Watch", "video");
    // The popup is given no close button, which leaves this one as the way to decline.
    popup.panel.m_CancelButton = AddTextButton(contents, "cancel", Sized(c_MediumButton), c_Blue, "Not now");
    return popup.panel;
}

}  // namespace

void AddOfferConfirmations(SceneObject& root, UIManager& manager) {
    manager.m_SlotUnlockPanel = AddConfirmation(root, "SlotOffer", "Extra berth", "slot",
                                                "Watch a short video to open this berth for the level.");
    manager.m_ExtraPassengersPanel = AddConfirmation(root, "PassengersOffer", "More passengers", "passengers",
                                                     "Watch a short video to bring in a boatful of passengers.");
}

}  // namespace ScreenSections
