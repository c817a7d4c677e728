/*
 * Draws small scenes of cards, each a rounded panel with a text on it, and checks the batches,
 * vertex colours and log entries that come out. The fixture keeps the draw list as a member, so a
 * test can still look at the vertices after DrawCalls has run a frame and drawn.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDrawList.h"
#include "support/CapturedLog.h"
#include "support/TestWorld.h"

namespace {

using enum UIShading;
using testing::ElementsAre;

struct DrawingTest : testing::Test {
    TestWorld world;
    SceneObject& canvas = Canvas::AddOverlay(world.Create("Canvas")).Object();
    UIDrawList list;

    Image& AddCard(Vec2 position) {
        Image& card =
            Rect::AddChild(canvas, "Card").Place(Anchor::c_Center, position, {200, 100}).Object().Add<Image>();
        card.m_CornerRadius = 20;
        card.Object().AddChild("Text").Add<Label>("OK");
        return card;
    }
    std::vector<UIShading> DrawCalls() {
        world.RunFrames();
        world.GetInterface().Draw(list);
        std::vector<UIShading> calls;
        for (const UIBatch& batch : list.overlay) calls.push_back(batch.state.shading);
        return calls;
    }
};

TEST_F(DrawingTest, ShapesShareADrawCallUnlessThatWouldChangeThePicture) {
    // The cards are 300 apart and 100 high, so none overlaps another: three panels fit in one
    // batch and three texts in the next.
    for (const float y : {-300.f, 0.f, 300.f}) AddCard({0, y});
    EXPECT_THAT(DrawCalls(), ElementsAre(Panel, Glyph));
    // This card lies partly over the middle one, so its panel has to come after that card's text
    // and needs a later batch.
    AddCard({40, 10});
    EXPECT_THAT(DrawCalls(), ElementsAre(Panel, Glyph, Panel, Glyph));
}

TEST_F(DrawingTest, OpacitiesMultiplyAndWhatCannotBeSeenIsNotDrawn) {
    canvas.Add<CanvasGroup>().m_Alpha = 0.5f;
    CanvasGroup& inner = AddCard({0, 0}).Object().Add<CanvasGroup>();
    inner.m_Alpha = 0.5f;
    ASSERT_THAT(DrawCalls(), ElementsAre(Panel, Glyph));
    // 0.5 from the canvas times 0.5 from the card.
    for (const UIVertex& vertex : list.vertices) EXPECT_EQ(vertex.color.a, 0.25f);
    EXPECT_EQ(world.GetInterface().ShownLabels().size(), 1u);

    inner.m_Alpha = 0;
    EXPECT_THAT(DrawCalls(), ElementsAre());
    EXPECT_TRUE(world.GetInterface().ShownLabels().empty());
}

TEST_F(DrawingTest, AMissingIconIsReportedOnceAndTheRestIsDrawn) {
    CapturedLog log;
    AddCard({0, 0}).m_Sprite = Sprite("no-such-icon");
    // Drawn here and again below, the icon is still logged once.
    DrawCalls();
    EXPECT_THAT(DrawCalls(), ElementsAre(Glyph));
    EXPECT_EQ(log.Take("no-such-icon"), 1);
}

}  // namespace
