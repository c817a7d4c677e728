/*
 * Follows toast messages from the static ShowMessage call through their queue, rise and fade to
 * the reuse of their items. The test reads the labels currently shown at successive moments,
 * comparing them without regard to order. The expected numbers rely on the running total of
 * simulated time.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "scenes/overlays/Overlays.h"
#include "support/TestWorld.h"
#include "widgets/toasts/InGameMessageItem.h"
#include "widgets/toasts/InGameMessageManager.h"

namespace {

using testing::UnorderedElementsAre;

struct ToastsTest : testing::Test {
    TestWorld world;

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : world.GetInterface().ShownLabels()) texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(ToastsTest, FollowEachOtherRiseFadeAndAreReused) {
    // No manager exists yet, so this message must never turn up in the checks below.
    InGameMessageManager::ShowMessage("dropped");
    const InGameMessageManager& toasts = AddToasts(world.Create("Scene"));
    world.RunFrames();
    for (const char* text : {"a", "b", "b"}) InGameMessageManager::ShowMessage(text);
    const Ref<InGameMessageItem> first = world.Find<InGameMessageItem>();

    world.Run(0.4f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("a"));
    EXPECT_EQ(first->m_MessageGroup->m_Alpha, 1);
    // At 0.74 s the second toast has joined the first, which is half faded and has risen 36 of its
    // 48 pixels.
    world.Run(0.34f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("a", "b"));
    EXPECT_NEAR(first->m_MessageGroup->m_Alpha, 0.5, 0.03);
    EXPECT_NEAR(first->Object().Position().y - toasts.m_MessageParent->Position().y, 0.75 * 48, 1);
    world.Run(0.5f);
    // Equal messages are not merged: both toasts reading "b" are on screen together.
    EXPECT_THAT(Shown(), UnorderedElementsAre("b", "b"));
    world.Run(1);
    EXPECT_TRUE(Shown().empty());

    // Counted once all toasts have gone, so an unchanged count after the next message shows that
    // an old item was used again.
    const int itemCount = toasts.m_MessageParent->ChildCount();
    world.GetInput().PostKey('M');
    world.RunFrames();
    EXPECT_THAT(Shown(), UnorderedElementsAre("Test Message Test Message \n Test Message"));
    EXPECT_EQ(toasts.m_MessageParent->ChildCount(), itemCount);
}

}  // namespace
