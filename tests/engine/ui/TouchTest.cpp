/*
 * Sends touches to a world with buttons and a scroll view and checks what is hit, pressed, clicked
 * or dragged. Post hands one phase of a touch to the input and runs a frame, so the interface has
 * dealt with it before the test looks, while world.Tap makes a whole press and release. The
 * fixture's canvas carries the raycaster, and the handler from AddButton counts clicks in a member
 * the tests compare.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIDrawList.h"
#include "support/TestWorld.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

// The centre of the 540 by 960 screen, where a target added to the canvas without a position ends
// up.
constexpr Vec2 c_Middle{270, 480};

struct TouchTest : testing::Test {
    TestWorld world;
    Interface& ui = world.GetInterface();
    SceneObject& canvas = Canvas::AddOverlay(world.Create("Canvas")).Object().Add<Raycaster>().Object();
    int clicks = 0;

    static Image& AddTarget(SceneObject& parent, Vec2 size, Vec2 position = {0, 0}) {
        Image& image = Rect::AddChild(parent, "Target").Place(Anchor::c_Center, position, size).Object().Add<Image>();
        image.m_TakesTouches = true;
        return image;
    }
    Button& AddButton(SceneObject& parent) {
        Button& button = AddTarget(parent, {200, 200}).Object().Add<Button>();
        button.OnClick.Subscribe([this] { ++clicks; });
        return button;
    }
    void Post(TouchPhase phase, Vec2 pixel) {
        world.GetInput().PostTouch({0, phase, pixel});
        world.RunFrames();
    }
};

TEST_F(TouchTest, AClickTakesAPressAndAReleaseOnTheButton) {
    const Vec2 on = c_Middle, off{10, 10};
    const struct {
        Vec2 down, up;
        TouchPhase ending;
        int clicks;
    } cases[] = {{on, on, TouchPhase::Ended, 1},
                 {on, off, TouchPhase::Ended, 0},
                 {off, on, TouchPhase::Ended, 0},
                 {on, on, TouchPhase::Cancelled, 0}};
    // One button serves all the gestures, so a press left over from one case would show up in the
    // next.
    Button& button = AddButton(canvas);
    for (const auto& gesture : cases) {
        clicks = 0;
        Post(TouchPhase::Began, gesture.down);
        EXPECT_EQ(button.IsPressed(), gesture.down == on);
        Post(gesture.ending, gesture.up);
        EXPECT_EQ(clicks, gesture.clicks);
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST_F(TouchTest, AFaceSinksAndRisesEvenWhenTheButtonGoesMidPress) {
    Button& button = AddButton(canvas);
    button.m_Face = button.Object().AddChild("Face");
    button.m_SinkDepth = 12;
    Post(TouchPhase::Began, c_Middle);
    EXPECT_EQ(button.m_Face->LocalPosition().y, -12);
    // Switched off while pressed, the button has to let its face rise, and the release that
    // follows is no click.
    button.Object().SetActive(false);
    Post(TouchPhase::Ended, c_Middle);
    EXPECT_EQ(button.m_Face->LocalPosition().y, 0);
    EXPECT_EQ(clicks, 0);

    button.Object().SetActive(true);
    // The handler destroys the canvas, and the button with it, while the click is still being
    // raised.
    button.OnClick.Subscribe([&] { canvas.DestroyNow(); });
    world.Tap(c_Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, WhatIsSwitchedOffEitherStopsATouchOrLetsItThrough) {
    const struct {
        const char* name;
        std::function<void(SceneObject& holder, Button&)> switchOff;
        bool stopsTouch;
    } cases[] = {
        {"button", [](auto&, Button& button) { button.m_IsInteractable = false; }, true},
        {"group", [](SceneObject& holder, auto&) { holder.Add<CanvasGroup>().m_IsInteractable = false; }, true},
        {"blocking", [](SceneObject& holder, auto&) { holder.Add<CanvasGroup>().m_BlocksTouches = false; }, false},
        {"raycaster", [](SceneObject& holder, auto&) { holder.Add<Raycaster>().SetEnabled(false); }, false},
        {"scale", [](SceneObject& holder, auto&) { holder.SetLocalScale(0); }, false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        SceneObject& holder = canvas.AddChild("Holder");
        // The button is added while the arguments are evaluated, so it is there before anything is
        // switched off.
        one.switchOff(holder, AddButton(holder));
        world.Tap(c_Middle);
        EXPECT_EQ(clicks, 0);
        // A button or group that is not interactable still takes the touch; in the other three
        // cases the ray finds nothing.
        EXPECT_EQ(static_cast<bool>(ui.Raycast(c_Middle)), one.stopsTouch);
        EXPECT_TRUE(ui.ReachableButtons().empty());
        // Clears the middle for the next case.
        holder.DestroyNow();
    }
}

TEST_F(TouchTest, SortingOrderBeatsTheHierarchyAndAHalfCoveredButtonIsStillReached) {
    Canvas& nested = Canvas::AddNested(canvas.AddChild("Nested"), 0);
    Button& button = AddButton(nested.Object());
    button.m_CoveredTint = c_Black;
    Image& cover = AddTarget(canvas, {400, 400});
    // With a sorting order of 0 the nested canvas keeps its place in the hierarchy, below the
    // cover added after it.
    EXPECT_EQ(ui.Raycast(c_Middle).Get(), &cover);
    EXPECT_TRUE(ui.ReachableButtons().empty());
    const auto isDrawnBlack = [this] {
        UIDrawList list;
        ui.Draw(list);
        return std::ranges::any_of(list.vertices, [](const UIVertex& vertex) { return vertex.color.r == 0; });
    };
    EXPECT_THAT(ui.CoveredButtons(), ElementsAre(&button));
    EXPECT_TRUE(isDrawnBlack()) << "in its covered tint";

    // Narrower than the button's 200 units, the cover leaves a strip of 20 free on either side.
    // The middle is still covered, so the tap below goes to the pixel the interface reports.
    cover.GetRect().SetSize({160, 400});
    EXPECT_THAT(ui.CoveredButtons(), IsEmpty());
    EXPECT_FALSE(isDrawnBlack());
    ASSERT_EQ(ui.ReachableButtons().size(), 1u);
    world.Tap(ui.ReachableButtons()[0].pixel);
    EXPECT_EQ(clicks, 1);

    // This lifts the nested canvas above the cover. The hit need not be the Button component
    // itself, hence the comparison of objects.
    nested.m_SortingOrder = 1;
    EXPECT_EQ(&ui.Raycast(c_Middle)->Object(), &button.Object());
}

TEST_F(TouchTest, AButtonInTheWorldIsTouchedThroughTheCameraAndLiesBehindOverlays) {
    Camera& camera = world.Make<Camera>();
    SceneObject& sign = Canvas::AddInWorld(world.Create("Sign"), {200, 200}, 50).Object();
    sign.Add<Raycaster>();
    // 200 units at this scale are 1 in the world, so the button spans x from 0.5 to 1.5: 1.45 hits
    // it and 1.55 misses.
    sign.SetLocalScale(0.005f);
    sign.SetPosition({1, 2, 10});
    AddButton(sign);
    const Vec2 pixel = camera.WorldToScreenPoint({1.45f, 2, 10});
    world.Tap(pixel);
    world.Tap(camera.WorldToScreenPoint({1.55f, 2, 10}));
    EXPECT_EQ(clicks, 1);

    // Larger than the screen, this overlay target takes the tap that reached the sign before.
    AddTarget(canvas, {2000, 2000});
    world.Tap(pixel);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AScrollViewClipsFollowsTheFingerAndGlidesToItsEnd) {
    ScrollView& view = AddTarget(canvas, {600, 600}).Object().Add<ScrollView>();
    view.m_Content = AddTarget(view.Object(), {600, 100}).GetRect();
    AddButton(view.m_Content->Object());
    view.SetVerticalPosition(0.5f);
    // A content of 1600 in a view of 600 leaves 1000 units to scroll, or 500 pixels.
    view.m_Content->SetHeight(1600);
    world.RunFrames();
    // 160 pixels up is inside the content but beyond the view's half height of 150, so the ray
    // must find nothing.
    EXPECT_FALSE(ui.Raycast(c_Middle + Vec2(0, 160)));

    Post(TouchPhase::Began, c_Middle);
    Post(TouchPhase::Moved, c_Middle + Vec2(0, 50));
    EXPECT_NEAR(view.m_Content->Object().Position().y, c_Middle.y + 50, 0.01);
    // 50 pixels are 100 units, a tenth of the scrollable 1000: 0.5 - 0.1.
    EXPECT_NEAR(view.VerticalPosition(), 0.4, 1e-4);
    Post(TouchPhase::Ended, c_Middle + Vec2(0, 60));
    // The button moved along and is still under the finger, but a drag does not count as a click.
    EXPECT_EQ(clicks, 0);

    world.Run(2);
    // At the end of the glide the content's bottom edge lies on the view's.
    EXPECT_NEAR(view.m_Content->WorldBounds().min.y, c_Middle.y - 150, 0.01);
}

}  // namespace
