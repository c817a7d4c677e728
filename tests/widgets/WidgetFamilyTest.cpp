/*
 * Checks panels, their dimmer, buttons and levers by opening, closing and tapping them in a real
 * world. The fixture lays a popup over a screen with a button of its own, so that a tap can show
 * which layer took it. Callbacks add words to `notes`, which makes their order and number easy to
 * compare. Opening, closing and dimming take about 0.3 seconds, and the waits are chosen to fall
 * just before or after that.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "scenes/skin/Skin.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"
#include "widgets/family/ButtonPanel.h"
#include "widgets/family/ConfirmationPanel.h"
#include "widgets/family/UIIcon.h"

using namespace Kestrune::UI;
using namespace Skin;

namespace {

// The sorting order the popup is built with, and to which it returns after it has been raised.
constexpr int c_RestingOrder = 310;

/// A popup with two buttons and a lever, over a dimmer that can be clicked, above a screen with a button of its own.
class WidgetFamily : public testing::Test {
protected:
    WidgetFamily() {
        world.Instantiate(Template("Screens", [this](SceneObject& root) {
            // This screen has order 100, well below the popup, so the popup's dimmer can cover the
            // button.
            beneath =
                AddTextButton(AddScreen(root, "Hud", 100), "beneath", FromTop(100, c_MediumButton), c_Blue, "Hud");
            const auto popup = AddPopup<ConfirmationPanel>(
                root, "Popup", {.title = "Sure?", .isDimmerClickable = true, .sortingOrder = c_RestingOrder});
            panel = popup.panel;
            dimmer = popup.dimmer;
            panel->m_OkButton = AddTextButton(popup.body, "ok", FromBottom(300, c_MediumButton), c_Green, "OK");
            panel->m_CancelButton = AddTextButton(popup.body, "cancel", FromBottom(130, c_MediumButton), c_Blue, "No");
            lever = AddLever(popup.body, "lever", FromTop(200, c_LeverSize));
        }));
        world.RunFrames();
    }

    Action Note(std::string what) {
        return [this, what] { notes += what + ";"; };
    }
    // A tap takes two frames, one for the touch and one for the release, so it moves time on by
    // 0.02 seconds.
    void Tap(Ref<UIButton> button) { world.Tap(button->Object().Position()); }
    float Scale() const { return panel->Object().LocalScale().x; }
    int Order() const { return panel->m_ParentCanvas->m_SortingOrder; }
    bool IsDimmed() const { return dimmer->m_Background->Object().IsActive(); }
    // The share of the full dimming: 0 is clear, 1 is fully shown.
    float Dimness() const { return dimmer->m_Background->m_Color.a / dimmer->m_BackgroundColor.a; }

    TestWorld world;
    Ref<ConfirmationPanel> panel;
    Ref<TransparentBackgroundController> dimmer;
    Ref<UIButton> beneath;
    Ref<UILever> lever;
    std::string notes;
};

TEST_F(WidgetFamily, GrowsAfterItsDelayAndShrinksBeforeItHides) {
    panel->OpenPanel(false, Note("opened"), 1);
    world.Run(0.95f);
    EXPECT_TRUE(panel->IsActive());
    // The panel is active during its delay but has no size yet. Growth begins after one second,
    // passes full size at 1.2 and has settled by 1.35.
    EXPECT_EQ(Scale(), 0);
    world.Run(0.25f);
    EXPECT_GT(Scale(), 1) << "it overshoots";
    EXPECT_EQ(notes, "");
    world.Run(0.15f);
    EXPECT_EQ(Scale(), 1);

    // An open panel has nothing to animate, so the callback runs inside the call and the size does
    // not change.
    panel->OpenPanel(false, Note("again"));
    EXPECT_EQ(notes, "opened;again;");
    EXPECT_EQ(Scale(), 1);

    // The callback comes at the end of the shrinking but before the panel is switched off, so it
    // can still use the panel.
    panel->ClosePanel(false, [this] { notes = panel->IsActive() ? "closed while active" : "too late"; });
    world.Run(0.25f);
    EXPECT_TRUE(panel->IsActive());
    world.Run(0.1f);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(notes, "closed while active");
}

TEST_F(WidgetFamily, TheLastCallWinsAndCarriesOnFromWhereTheElementIs) {
    panel->OpenPanel(false, Note("first open"));
    world.Run(0.05f);
    panel->ClosePanel(false, Note("close"));
    world.Run(0.2f);
    const float caughtAt = Scale();
    // At a size of 0 a restart from nothing could not be told from carrying on, so the panel must
    // be caught at a visible size.
    ASSERT_GT(caughtAt, 0.1f);
    panel->OpenPanel(false, Note("second open"));
    EXPECT_EQ(Scale(), caughtAt);
    world.Run(1);
    // An interrupted animation never calls back, so neither "first open" nor "close" is noted.
    EXPECT_EQ(notes, "second open;");
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(WidgetFamily, AnImmediateOpenCallsBackFirstAndAnImmediateCloseLeavesTheNextOpenItsAnimation) {
    // An immediate open calls back before it activates the panel, the reverse of what its name
    // suggests.
    panel->OpenPanel(true, [this] { notes = panel->IsActive() ? "too late" : "before activation"; });
    EXPECT_EQ(notes, "before activation");
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(Scale(), 1);

    panel->ClosePanel(true);
    EXPECT_FALSE(panel->IsActive());
    panel->OpenPanel();
    // The animation starts from zero again, so the full size set by the immediate open must not
    // remain.
    EXPECT_EQ(Scale(), 0);
}

TEST_F(WidgetFamily, HoldsItsRaisedOrderUntilTheCloseEnds) {
    panel->OpenPanel(true, 401, {}, 0);
    // Opening again with c_KeepSorting must leave the raised order alone, and 401 lasts through
    // the closing animation. The order is already back when the callback runs.
    panel->OpenPanel(false, UIPanel::c_KeepSorting, {}, 0);
    int orderWhenClosed = 0;
    panel->ClosePanel(false, [&] { orderWhenClosed = Order(); });
    world.Run(0.25f);
    EXPECT_EQ(Order(), 401);
    world.Run(0.1f);
    EXPECT_EQ(orderWhenClosed, c_RestingOrder);
}

TEST_F(WidgetFamily, ClosingWhatWasNeverOpenedShowsNothingAndKeepsItsOrder) {
    panel->ClosePanel(false, Note("closed"));
    world.Run(0.05f);
    // The fade starts from what is shown, which is nothing, so the dimmer must not flash up first.
    EXPECT_EQ(Dimness(), 0);
    world.Run(0.3f);
    EXPECT_EQ(notes, "closed;");
    EXPECT_EQ(Order(), c_RestingOrder);
    EXPECT_FALSE(IsDimmed());
}

TEST_F(WidgetFamily, APopupsChoiceIsTakenOnceEachTimeItOpens) {
    panel->m_CancelButton->AddListener([this] {
        notes += "cancel;";
        panel->ClosePanel();
    });
    lever->AddListener(Note("lever"));
    // The second round starts while the popup is still closing. Only the first tap of a round
    // counts: the second "cancel" and the lever come after the choice has been made.
    for (int round = 0; round < 2; ++round) {
        panel->OpenPanel();
        world.Run(0.4f);
        Tap(panel->m_CancelButton);
        Tap(panel->m_CancelButton);
        Tap(lever);
    }
    EXPECT_EQ(notes, "cancel;cancel;");
}

TEST_F(WidgetFamily, TheDimmerShieldsWhatIsBeneathAndIsClickedOnlyWhenFullyShown) {
    beneath->AddListener(Note("beneath"));
    dimmer->AddListener(Note("dimmer"));
    panel->OpenPanel();
    EXPECT_EQ(Dimness(), 0);
    world.Run(0.15f);
    EXPECT_NEAR(Dimness(), 0.5f, 0.01f);
    // Halfway through the fade the dimmer already stops the touch but does not yet count it as a
    // click.
    Tap(beneath);
    EXPECT_EQ(notes, "");

    world.Run(0.2f);
    world.Tap(panel->Object().Position());
    EXPECT_EQ(notes, "") << "the paper is not the dimmer";
    // Now that it is fully shown, the same tap is noted as a click on the dimmer.
    Tap(beneath);
    panel->ClosePanel();
    EXPECT_EQ(Dimness(), 1);
    // The dimmer shields the button but takes no click from the moment closing starts. Only the
    // tap after the fade reaches "beneath".
    Tap(beneath);
    world.Run(0.35f);
    Tap(beneath);
    EXPECT_EQ(notes, "dimmer;beneath;");
}

TEST_F(WidgetFamily, TheDimmerEndsAsItWasLastTold) {
    dimmer->SetTransparentBackground(false, 0.3f, false, true);
    // Given in the same frame as the opposite order, so the later of the two has to win.
    dimmer->SetTransparentBackground(true, 0.3f, true, true);
    world.Run(0.5f);
    EXPECT_TRUE(IsDimmed());
    EXPECT_EQ(Dimness(), 1);

    // The panel is closed while its dimmer is switched off, so the order must still hold when the
    // dimmer comes back.
    dimmer->Object().SetActive(false);
    panel->ClosePanel();
    dimmer->Object().SetActive(true);
    EXPECT_FALSE(IsDimmed());
}

TEST_F(WidgetFamily, AButtonAndItsBadgeFollowTheirPanelFromTheStartOfEachAnimation) {
    auto& holder = AddHidden<ButtonPanel>(*beneath->Object().Parent(), "Holder", Fill());
    UIButton& button = AddIconButton(holder.Object(), "restart", At({0, 0}, c_SquareButton), c_Blue, "restart");
    button.m_NotificationGroup = button.Object().AddChild("Badge");
    holder.m_Button = button;

    holder.ClosePanel();
    // No frame runs between these calls and the checks, so button and badge must change inside the
    // call, not at the end of an animation.
    EXPECT_FALSE(button.m_Button->m_IsInteractable);
    EXPECT_FALSE(button.m_NotificationGroup->IsActive());
    holder.OpenPanel();
    EXPECT_TRUE(button.m_Button->IsUsable());
    EXPECT_TRUE(button.m_NotificationGroup->IsActive());
}

TEST_F(WidgetFamily, ASmallButtonTakesTouchesBesideIt) {
    UIButton& small = AddIconButton(*beneath->Object().Parent(), "small", At({0, 0}, {50, 50}), c_Blue, "plus");
    small.AddListener(Note("hit"));
    // Exactly one of the two taps may hit, which puts the edge of the touch area between 21 and 24
    // pixels from the centre.
    for (const float pixels : {21.f, 24.f}) world.Tap(Vec2(small.Object().Position()) + pixels);
    EXPECT_EQ(notes, "hit;");
}

TEST_F(WidgetFamily, ALeverMirrorsItsKnob) {
    const float reach = lever->m_ToggleLever->AnchoredPosition().x;
    // Each state is also set from its opposite, and "off" twice in a row, so a lever that merely
    // flips its knob would fail.
    for (const bool isOn : {true, false, false, true}) {
        lever->SetOnOff(isOn);
        EXPECT_EQ(lever->m_ToggleLever->AnchoredPosition().x, isOn ? reach : -reach);
        EXPECT_EQ(lever->m_ToggleBackground->m_Color, isOn ? lever->m_ActiveColor : lever->m_DeActiveColor);
    }
}

TEST(UIIcon, RisesOverItsBackgroundWhileSelected) {
    TestWorld world;
    auto& icon = world.Make<UIIcon>([](UIIcon& icon) {
        icon.m_Icon = icon.Object().AddChild("Icon");
        // Set before the creation step, so this is the resting height. Selecting raises the icon
        // by 60 to 70, and deselecting must bring it back to exactly 10.
        icon.m_Icon->SetPosition({0, 10, 0});
        icon.m_BackgroundSelected = icon.Object().AddChild("Background").Add<CanvasGroup>();
    });
    const SceneObject& background = icon.m_BackgroundSelected->Object();
    EXPECT_FALSE(background.IsActive());

    for (const bool isSelected : {true, false}) {
        icon.SetSelected(isSelected, false);
        world.Run(0.25f);
        EXPECT_FLOAT_EQ(icon.m_Icon->Position().y, isSelected ? 70 : 10);
        EXPECT_EQ(background.IsActive(), isSelected);
        EXPECT_EQ(icon.m_BackgroundSelected->m_Alpha, isSelected ? 1 : 0);
    }

    // The capture must be in place before the sequence is made, because the move is expected to
    // leave a message in the log as well as take effect.
    CapturedLog log;
    icon.StartSequence(icon.MoveYSequence(5));
    world.Run(0.25f);
    EXPECT_EQ(icon.Object().Position().y, 5);
    EXPECT_GT(log.Take("height"), 0);
}

}  // namespace
