#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/WidthFitter.h"
#include "scenes/Palette.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/overlays/Overlays.h"
#include "scenes/screens/Sections.h"
#include "scenes/skin/Elements.h"
#include "widgets/animations/UIPulseAnimation.h"
#include "widgets/tutorial/TutorialManager.h"
#include "widgets/tutorial/TutorialObject.h"
#include "widgets/tutorial/TutorialPanel.h"

using namespace Skin;

namespace {

constexpr int c_SortingOrder = ScreenSections::Order::c_Tutorial;
constexpr Vec2 c_Fingertip{0.4f, 0.94f};  ///< In the hand's icon.
constexpr float c_HandTilt = 34;
constexpr float c_HandSize = 150;
/// How far above its origin the fingertip rests. A hand points at where a boat stands on the water, and the boat's
/// deck, where a player sees its middle, lies higher on the screen.
constexpr float c_FingertipLift = 24;

/// Its origin lies just below the fingertip, and it leans away to the right so as not to hide what it points at.
SceneObject& AddHand(SceneObject& parent) {
    Image& hand = AddIcon(parent, "hand", At({0, 0}, {c_HandSize, c_HandSize}));
    // Straight up on the screen, which is up and to the right in the leaning icon.
    const float tilt = glm::radians(c_HandTilt);
    const Vec2 lift = Vec2(std::sin(tilt), std::cos(tilt)) * c_FingertipLift / c_HandSize;
    hand.GetRect().SetPivot(c_Fingertip - lift);
    hand.Object().SetLocalRotation(Euler(0, 0, c_HandTilt));
    return hand.Object();
}

SceneObject& AddCircle(SceneObject& parent) {
    Image& ring = AddPlate(parent, "Circle", At({0, 0}, {220, 220}), c_White.WithAlpha(0.15f));
    ring.m_BorderWidth = 12;
    ring.m_BorderColor = c_White;
    return ring.Object();
}

/// Below the board, over the power-up bar, its guides and the offers in the bottom corners, whose buttons can't be
/// pressed through it. Its lines are kept even, so that no word is left on a line of its own.
Label& AddMessage(SceneObject& parent) {
    constexpr float c_CardMargin = 20;  ///< From each side of the screen, or of the offers' span on a wider one.
    Label& text = AddBodyText(parent, "Message", FromBottom(215, {900, 150}), "", 46);
    text.m_BalancesLines = true;

    // The card is a child, to come and go with the text, and needs a lower order to lie behind it. It is wider than the
    // text, as far across as the offers stand, and fills the strip between the banner and the board, where the guides
    // stand.
    SceneObject& card = AddBox(text.Object(), "Card", Fill({0, -36}));
    auto& fitter = card.Add<WidthFitter>();
    fitter.m_Across = Rect::Of(parent);
    fitter.m_Margin = c_CardMargin;
    fitter.m_MaxWidth = HarbourView::c_WidestOfferSpan - 2 * c_CardMargin;
    Canvas::AddNested(card, c_SortingOrder - 1);
    card.Add<Raycaster>();
    AddPlate(card, "Shadow", Fill({0, 0}, {0, -14}), Palette::c_Ink.WithAlpha(0.3f), 48).m_Softness = 24;
    Image& paper = AddPlate(card, "Paper", Fill(), c_Cream.top, 48);
    paper.m_TakesTouches = true;
    paper.m_BottomColor = c_Cream.bottom;
    paper.m_BorderWidth = c_InkLine;
    paper.m_BorderColor = Palette::c_Ink;

    UIPulseAnimation& pulse = text.Object().Add<UIPulseAnimation>();
    pulse.m_OverrideTargetScale = true;
    pulse.m_TargetScale = 1.03f;
    pulse.m_AutoStart = true;
    return text;
}

void BuildOverlay(SceneObject& root) {
    Canvas::AddOverlay(root, c_SortingOrder);
    TutorialManager& tutorial = root.Add<TutorialManager>();
    tutorial.m_Text = AddMessage(root);

    SceneObject& circle = AddCircle(root);
    tutorial.m_Circle = Rect::Of(circle);
    tutorial.m_CircleObj = circle.Add<TutorialObject>();
    tutorial.m_CircleAlpha = circle.Add<CanvasGroup>();
    tutorial.m_CircleScaleCurve = Ease::OutCubic;

    SceneObject& hand = AddHand(root);
    hand.SetLocalScale(tutorial.m_HandUpScale);
    tutorial.m_Hand = Rect::Of(hand);
    tutorial.m_HandObj = hand.Add<TutorialObject>();
    tutorial.m_HandAlpha = hand.Add<CanvasGroup>();
    tutorial.m_HandMoveCurve = Ease::InOutSine;
    tutorial.m_HandScaleCurve = Ease::InOutQuad;
}

void BuildPanel(SceneObject& root) {
    Canvas::AddOverlay(root, c_SortingOrder);
    TutorialPanel& panel = root.Add<TutorialPanel>();
    panel.m_Hand = Rect::Of(AddHand(root));
    panel.m_MoveCurve = Ease::InOutSine;
}

}  // namespace

TutorialManager& AddTutorialOverlay(SceneObject& parent) {
    return *parent.AddChild(Template("TutorialOverlay", BuildOverlay)).Get<TutorialManager>();
}

TutorialPanel& AddTutorialPanel(SceneObject& parent) {
    return *parent.AddChild(Template("TutorialPanel", BuildPanel)).Get<TutorialPanel>();
}
