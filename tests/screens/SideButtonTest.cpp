/*
 * Runs a side bar through one opening, closing and interrupted slide on a hand-built screen. The
 * bar moves between x 0 and 300 in one second, so its position after a given run tells which way
 * it went and whether a tap was heard.
 */
#include "screens/menu/SideButton.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Raycaster.h"
#include "scenes/skin/Skin.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

using namespace Skin;

TEST(SideButton, OpensAtStartSlidesByItsButtonsAndIsDeafOnTheWay) {
    TestWorld world;
    SideButton& side = world.Make<SideButton>([](SideButton& bar) {
        SceneObject& screen = AddScreen(bar.Object(), "Screen", 0);
        SceneObject& moving = AddBox(screen, "Bar", At({0, 0}, c_SquareButton));
        bar.m_BarRaycaster = screen.Get<Raycaster>();
        bar.m_MovingBar = Rect::Of(moving);
        bar.m_OpenTarget = Rect::Of(AddBox(screen, "Open", At({300, 0}, {0, 0})));
        // Both buttons fill the moving box, so one tap at its position reaches whichever of them
        // is shown.
        bar.m_OpenButton = AddIconButton(moving, "open", Fill(), c_Blue, "plus");
        bar.m_CloseButton = AddIconButton(moving, "close", Fill(), c_Blue, "close");
        bar.m_PanelOpenDuration = 1;
    });
    const auto x = [&side] { return side.m_MovingBar->AnchoredPosition().x; };
    const auto tapBar = [&] { world.Tap(side.m_MovingBar->Object().Position()); };

    world.Run(0.5f);
    EXPECT_NEAR(x(), 150, 10);
    // Lands mid-slide and must be ignored: at 1.1 seconds the bar has still arrived at 300.
    tapBar();
    world.Run(0.6f);
    EXPECT_EQ(x(), 300);

    tapBar();
    world.Run(1.1f);
    EXPECT_EQ(x(), 0);

    tapBar();
    world.Run(0.5f);
    EXPECT_GT(x(), 100);
    // With no duration the closing is immediate, so any later movement would come from the old
    // slide still running.
    side.m_PanelOpenDuration = 0;
    SideButton::OnSliceSelected.Raise();
    world.RunFrames(3);
    EXPECT_EQ(x(), 0) << "The slide under way was stopped.";
    // Touches must be back after a slide that was cut short, or the bar would stay deaf.
    EXPECT_TRUE(side.m_BarRaycaster->IsEnabled());
}

}  // namespace
