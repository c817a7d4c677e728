#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "scenes/effects/RewardFlights.h"
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "screens/FocusableUI.h"
#include "screens/powerups/PowerUpButton.h"
#include "screens/powerups/PowerUpGuideUI.h"
#include "screens/powerups/PowerUpPurchasePopUp.h"
#include "screens/powerups/PowerUpUI.h"
#include "screens/powerups/PowerUpUnlockPopUp.h"
#include "screens/powerups/PowerUpsPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

constexpr Vec2 c_BarSize{400, 200};
constexpr Vec2 c_ButtonSize{164, 174};
constexpr float c_ButtonOffset = 100;  ///< From the middle of the screen.
constexpr Vec2 c_BadgeSize{68, 68};
constexpr Color c_GreyOut = Color::Hex(0x5E7389, 0.7f);

struct PowerUpDesign {
    PowerUpType type;
    float side;  ///< -1 for the left of the bar, 1 for the right.
    int unlockLevel;
    int unlockCount;
    int purchaseCost;
    int purchaseCount;
    std::string icon;
    Template flyingIcon;
    std::string title;
    std::string effect;
    std::string firstUseHint;
    std::string armedHint;  ///< Empty for one that acts at once.
};

std::vector<PowerUpDesign> Designs() {
    return {
        {.type = PowerUpType::boat_picker,
         .side = -1,
         .unlockLevel = 6,
         .unlockCount = 2,
         .purchaseCost = 150,
         .purchaseCount = 1,
         .icon = "helicopter",
         .flyingIcon = Effects::FlyingHelicopter(),
         .title = "Helicopter",
         .effect = "Lifts any boat out of a jam and flies it to the quay.",
         .firstUseHint = "Tap to call the helicopter!",
         .armedHint = "Tap a boat to lift it out"},
        {.type = PowerUpType::passenger_magnet,
         .side = 1,
         .unlockLevel = 9,
         .unlockCount = 2,
         .purchaseCost = 120,
         .purchaseCount = 1,
         .icon = "magnet",
         .flyingIcon = Effects::FlyingMagnet(),
         .title = "Magnet",
         .effect = "Pulls matching passengers onto the boats at the quay.",
         .firstUseHint = "Fill a berth, then tap the magnet!",
         .armedHint = ""},
    };
}

PowerUpButton& AddBarButton(SceneObject& holder, const PowerUpDesign& design, Raycaster& barRaycaster) {
    // Anchored at the bottom, it keeps its place through a resize while it is lifted into focus.
    SceneObject& object = AddBox(holder, "Button", FromBottom(c_ButtonSize.y / 2, c_ButtonSize));
    object.Add<FocusableUI>();
    const auto parts = AddButton(object, ToString(design.type), Fill(), c_Amber);
    parts.widget.m_Button->m_DisabledTint = c_White;
    parts.widget.m_Button->m_IsInteractable = false;

    auto& button = object.Add<PowerUpButton>();
    button.m_Button = parts.widget;
    button.m_ButtonRaycaster = barRaycaster;
    button.m_UnlockedObj = AddIcon(parts.face, design.icon, Fill({16, 12})).Object();
    button.m_GreyOutObj = AddPlate(parts.face, "GreyOut", Fill(Vec2(c_InkLine)), c_GreyOut, 45).Object();
    button.m_GreyOutObj->SetActive(false);

    SceneObject& badge = AddBadge(parts.face, "Badge", At(Anchor::c_BottomRight, {-10, 6}, c_BadgeSize), c_Danger);
    button.m_CountObj = badge;
    button.m_CountText = AddLabel(badge, "Count", Fill({9, 0}, {0, 2}), "", 44);
    button.m_PurchaseObj = AddBadge(badge, "More", Fill(), c_Green);
    AddIcon(*button.m_PurchaseObj, "plus", Fill({12, 12}));

    SceneObject& lockedFace = AddSlab(parts.widget.Object(), "Locked", Fill(), c_Slate);
    button.m_LockedObj = lockedFace.Parent();
    AddIcon(lockedFace, "lock", At({0, 22}, {84, 84}));
    button.m_LockedText = AddLabel(lockedFace, "Level", FromBottom(32, {130, 50}), "", 38);
    return button;
}

/// The power-up's icon with a label for an amount at its corner.
Label& AddPrize(Image& subject) {
    return AddLabel(subject.Object(), "Count", At(Anchor::c_BottomRight, {10, 16}, {180, 110}), "", 92);
}

PowerUpUnlockPopUp& AddUnlockPopup(SceneObject& root, const PowerUpDesign& design) {
    const auto popup = AddPopup<PowerUpUnlockPopUp>(
        root, "Unlock", {.title = "New: " + design.title, .tone = c_Amber, .sortingOrder = Order::c_Unlock});
    SceneObject& contents = AddContents(popup);
    Image& subject = AddSubject(contents, design.icon);
    popup.panel.m_IconRect = subject.GetRect();
    popup.panel.m_CountText = AddPrize(subject);
    AddMessage(contents, design.effect);
    popup.panel.m_Button = AddTextButton(contents, "claim", Sized(c_MediumButton), c_Green, "Claim");
    return popup.panel;
}

PowerUpPurchasePopUp& AddPurchasePopup(SceneObject& root, const PowerUpDesign& design) {
    const auto popup = AddPopup<PowerUpPurchasePopUp>(
        root, "Purchase", {.title = design.title, .closeButton = "close", .sortingOrder = Order::c_Offers});
    popup.panel.m_CloseButton = popup.close;
    SceneObject& contents = AddContents(popup);
    popup.panel.m_CountText = AddPrize(AddSubject(contents, design.icon));
    AddMessage(contents, design.effect);

    const auto buy = AddButton(contents, "buy", Sized(c_WideButton), c_Green);
    buy.row.AddText("Buy");
    popup.panel.m_CostText = AddPrice(buy);
    popup.panel.m_Button = buy.widget;
    popup.panel.m_RVButton = AddTextButton(contents, "buy-video", Sized(c_WideButton), c_Amber, "Free", "video");
    return popup.panel;
}

PowerUpGuideUI& AddGuide(SceneObject& guides, std::string name, Box box) {
    auto& guide = AddHidden<PowerUpGuideUI>(guides, std::move(name), box);
    guide.m_FadeGroup = guide.Object().Add<CanvasGroup>();
    guide.m_FadeGroup->m_Alpha = 0;
    return guide;
}

// Each power-up's guides keep to its own half of the strip, and its onboarding note to the outer side of its button, so
// that both power-ups' guides can stand at once and neither covers the other's note, ring or button. All of a guide
// stays within the strip that a lesson's card covers, since the card is drawn over it: nothing of a guide shows round
// the card's edges.

constexpr float c_RingSize = 204;  ///< Its white line runs just round the button.
constexpr float c_RingPulse = 1.05f;
constexpr float c_ArrowSize = 74;
/// From the middle of the button to the inner end of its note, which the arrow overlaps.
constexpr float c_NoteReach = 118;
constexpr float c_NoteHeight = 196;
/// From the middle of the bar to the inner end of a half: clear of the other power-up's ring at the height of its
/// pulse.
constexpr float c_HalfStart = 14;
/// From the middle of the bar to the outer end of a half, which keeps within a lesson's card as wide as the column.
constexpr float c_HalfEnd = 512;

/// A panel of that height that fills the power-up's half of the strip.
Box InItsHalf(const PowerUpDesign& design, float height) {
    constexpr float c_Width = c_HalfEnd - c_HalfStart;
    return At(Anchor::c_Bottom, {design.side * (c_HalfStart + c_Width / 2), c_BottomStrip}, {c_Width, height});
}

PowerUpGuideUI& AddOnboarding(SceneObject& guides, const PowerUpDesign& design, const PowerUpButton& button) {
    PowerUpGuideUI& guide = AddGuide(guides, "Onboarding",
                                     At(Anchor::c_Bottom, {design.side * c_ButtonOffset, c_BottomStrip}, c_ButtonSize));
    guide.m_FocusableUI = button.Object().Get<FocusableUI>();

    // From the button to the outer end of its half.
    const float noteWidth = c_HalfEnd - c_ButtonOffset - c_NoteReach;
    const Box noteBox = At({design.side * (c_NoteReach + noteWidth / 2), 0}, {noteWidth, c_NoteHeight});
    SceneObject& note = AddSlab(guide.Object(), "Note", noteBox, c_Cream);
    // Clear of the arrow at its inner end.
    const Vec2 textOffset{design.side * c_ArrowSize / 4, 0};
    AddBodyText(note, "Hint", Fill({c_ArrowSize / 4 + 22, 16}, textOffset), design.firstUseHint, 44).m_BalancesLines =
        true;
    Pulse(AddIcon(guide.Object(), "ring", At({0, 0}, {c_RingSize, c_RingSize})).Object(), c_RingPulse, 0.5f);
    SceneObject& arrow =
        AddIcon(guide.Object(), "arrow-down", At({design.side * c_NoteReach, 0}, {c_ArrowSize, c_ArrowSize})).Object();
    arrow.SetLocalRotation(Euler(0, 0, design.side * -90));
    Pulse(arrow, 1.2f, 0.5f);
    return guide;
}

PowerUpGuideUI& AddDescription(SceneObject& guides, const PowerUpDesign& design) {
    PowerUpGuideUI& guide = AddGuide(guides, "Description", InItsHalf(design, 180));
    guide.m_FocusableUI = guide.Object().Add<FocusableUI>();

    SceneObject& note = DressAsSlab(guide.Object(), c_Cream);
    AddIcon(note, design.icon, At(Anchor::c_Left, {66, 0}, {96, 96}));
    AddBodyText(note, "Hint", At({50, 26}, {360, 60}), design.armedHint, 44);
    AddBodyText(note, "Cancel", At({50, -30}, {360, 48}), "or tap the water to cancel", 34).m_Alpha = 0.7f;
    return guide;
}

// Over the power-up's half of the bar: on the largest boards there is no room above it.
UIPanel& AddWarning(SceneObject& guides, const PowerUpDesign& design, std::string name, std::string text) {
    auto& warning = AddHidden<UIPanel>(guides, std::move(name), InItsHalf(design, 150));
    Canvas::AddNested(warning.Object(), Order::c_Warnings);
    SceneObject& note = DressAsSlab(warning.Object(), c_Cream);
    AddIcon(note, "warning", At(Anchor::c_Left, {56, 0}, {58, 58}));
    AddBodyText(note, "Text", Fill({60, 12}, {34, 0}), std::move(text), 40).m_BalancesLines = true;
    return warning;
}

}  // namespace

// The popups lie outside the regular interface and the bar's raycaster, so that they work while a power-up is armed.
void AddPowerUps(SceneObject& root, SceneObject& hud, UIManager& manager) {
    SceneObject& guides = AddColumn(AddScreen(root, "Guides", Order::c_Guides));
    SceneObject& bar = AddBox(hud, "PowerUps", FromBottom(c_BottomStrip, c_BarSize));
    auto& raycaster = bar.Add<Raycaster>();

    const std::vector<PowerUpDesign> designs = Designs();
    for (const PowerUpDesign& design : designs) {
        SceneObject& holder = AddBox(bar, design.title, At({design.side * c_ButtonOffset, 0}, c_ButtonSize));
        auto& powerUp = holder.Add<PowerUpUI>();
        powerUp.m_Type = design.type;
        powerUp.m_UnlockLevel = design.unlockLevel;
        powerUp.m_UnlockCount = design.unlockCount;
        powerUp.m_PurchaseCost = design.purchaseCost;
        powerUp.m_PurchaseCount = design.purchaseCount;
        powerUp.m_FloatingItemTemplate = design.flyingIcon;
        powerUp.m_PowerUpButton = AddBarButton(holder, design, raycaster);
        powerUp.m_UnlockPopUp = AddUnlockPopup(root, design);
        powerUp.m_PurchasePopUp = AddPurchasePopup(root, design);
        powerUp.m_OnboardingPanel = AddOnboarding(guides, design, *powerUp.m_PowerUpButton);
        if (!design.armedHint.empty()) powerUp.m_DescriptionPanel = AddDescription(guides, design);
    }

    auto& panel = bar.Add<PowerUpsPanel>();
    // Only the magnet warns.
    const PowerUpDesign& magnet = *std::ranges::find(designs, PowerUpType::passenger_magnet, &PowerUpDesign::type);
    panel.m_NoBoatsWarning = AddWarning(guides, magnet, "NoBoats", "Bring a boat to the quay first");
    panel.m_NoPassengersWarning = AddWarning(guides, magnet, "NoPassengers", "No matching passengers to pull");
    manager.m_PowerUpsPanel = panel;
}

}  // namespace ScreenSections
