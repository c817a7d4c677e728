/*
 * Places elements under an overlay canvas and compares their sizes and positions with values
 * worked out by hand. Sizes and anchored positions are in canvas units, while world positions are
 * screen pixels; at the screen size the tests start with, one unit is half a pixel. Anchors and
 * parents take effect at once, whereas the layout components are given a frame to run before they
 * are read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/WidthFitter.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

struct LayoutTest : testing::Test {
    TestWorld world;
    SceneObject& canvas = Canvas::AddOverlay(world.Create("Canvas")).Object();
};

TEST_F(LayoutTest, AnchoredElementsStandOnScreenPixelsAndFollowAResizeAtOnce) {
    Rect& bar = Rect::AddChild(canvas, "Bar").SetAnchors({0, 1}, {1, 1}).SetPivot(Anchor::c_Top).SetSizeDelta({0, 200});
    Rect& gear = Rect::AddChild(bar.Object(), "Gear").Place(Anchor::c_BottomRight, {-100, 40}, {80, 80});
    // In units the bar's bottom right corner is (1080, 1720); adding (-100, 40) gives (980, 1760),
    // which halves to (490, 880).
    EXPECT_THAT(gear.Object().Position(), IsNear(Vec3(490, 880, 0)));

    gear.Object().SetPosition({480, 900, 0});
    EXPECT_THAT(gear.AnchoredPosition(), IsNear(Vec2(-120, 80)));

    // An inactive canvas follows the new size too, with no frame run in between.
    canvas.SetActive(false);
    world.SetScreenSize({1080, 2400});
    EXPECT_THAT(gear.Object().Position(), IsNear(Vec3(960, 2280, 0)));
    world.SetScreenSize({2000, 960});
    EXPECT_THAT(bar.Size(), IsNear(Vec2(4000, 200)));
    EXPECT_THAT(gear.WorldBounds().max, IsNear(Vec2(1960, 920)));
}

TEST_F(LayoutTest, ANewParentResizesAStretchedElementWithoutMovingIt) {
    Rect& panel = Rect::AddChild(canvas, "Panel").SetPivot(Anchor::c_BottomLeft).SetSize({300, 200});
    Rect& cover = Rect::AddChild(canvas, "Cover").Stretch({10, 20});
    cover.Object().SetParent(panel.Object());
    // 300 - 2 * 10 by 200 - 2 * 20.
    EXPECT_THAT(cover.Size(), IsNear(Vec2(280, 160)));
    EXPECT_THAT(cover.Object().Position(), IsNear(Vec3(270, 480, 0)));
    // The cover has stayed in place, while the middle of its new parent lies 150 to the right and
    // 100 above.
    EXPECT_THAT(cover.AnchoredPosition(), IsNear(Vec2(-150, -100)));
}

TEST_F(LayoutTest, AColumnStacksItsActiveChildrenAndFitsThem) {
    Rect& column = Rect::AddChild(canvas, "Column");
    auto& layout = column.Object().Add<VerticalLayout>();
    layout.m_Spacing = 10;
    layout.m_TopPadding = 30;
    Rect::AddChild(column.Object(), "First").SetSize({50, 100});
    Rect::AddChild(column.Object(), "Hidden").SetSize({50, 999}).Object().SetActive(false);
    Rect& last = Rect::AddChild(column.Object(), "Last").SetSize({50, 60});
    world.RunFrames();
    // 30 + 100 + 10 + 60: the hidden child adds neither height nor spacing.
    EXPECT_FLOAT_EQ(column.Size().y, 200);
    // Measured from the column's middle, its top is at 100, and 100 - 30 - 100 - 10 - 30 leads to
    // the last child's middle.
    EXPECT_THAT(last.Object().LocalPosition(), IsNear(Vec3(0, -70, 0)));
}

TEST_F(LayoutTest, AFittedWidthFollowsTheScreenLessItsMarginsUpToItsLimit) {
    Rect& card = Rect::AddChild(canvas, "Card").Place(Anchor::c_Bottom, {0, 200}, {100, 80});
    auto& fitter = card.Object().Add<WidthFitter>();
    fitter.m_Across = Rect::Of(canvas);
    fitter.m_Margin = 20;
    fitter.m_MaxWidth = 1400;
    world.RunFrames();
    // 1080 - 2 * 20.
    EXPECT_THAT(card.Size(), IsNear(Vec2(1040, 80)));
    world.SetScreenSize({2000, 960});
    world.RunFrames();
    // 4000 units less the margins would be 3960, so the limit applies.
    EXPECT_THAT(card.Size(), IsNear(Vec2(1400, 80)));
    EXPECT_THAT(card.Object().Position(), IsNear(Vec3(1000, 100, 0)));
}

TEST_F(LayoutTest, ARowCentresItsItemsAndShrinksALabelThatWouldStickOut) {
    Rect& row = Rect::AddChild(canvas, "Row").SetSize({300, 100});
    row.Object().Add<RowLayout>().m_Spacing = 10;
    Rect& icon = Rect::AddChild(row.Object(), "Icon").SetSize({60, 60});
    Label& label = row.Object().AddChild("Text").Add<Label>("5");
    label.m_Overflow = Label::Overflow::ShrinkToFit;
    world.RunFrames();
    // The left and right ends add up to the screen's width of 540 when the pair is centred.
    EXPECT_NEAR(icon.WorldBounds().min.x + label.GetRect().WorldBounds().max.x, 540, 0.01);
    EXPECT_EQ(label.Layout().fontSize, label.m_FontSize);

    label.SetText("1234567890123");
    world.RunFrames();
    // Icon and gap leave 230 of the 300 units to the label, so the row is full and the icon's
    // middle is at -150 + 30.
    EXPECT_NEAR(icon.Object().LocalPosition().x, -120, 0.01);
    EXPECT_NEAR(label.RenderedSize().x, 225, 5);
}

}  // namespace
