/*
 * Builds the debug menu for jumping between levels and changing coins. The debugger sits on a
 * screen of its own, with one button that opens the menu and a slab that holds the rest, and gets
 * each button in a field. Both the screen and the menu start inactive.
 */
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"

using namespace Skin;
using Kestrune::Core::KRUProjectDebugger;

namespace ScreenSections {

KRUProjectDebugger& AddDebugPanel(SceneObject& root, bool isEnabled) {
    using Status = KRUProjectDebugger::DebuggerStatus;
    constexpr float c_LevelRow = 62;
    constexpr float c_CoinRow = -66;

    SceneObject& screen = AddScreen(root, "DebugPanel", Order::c_Debug);
    screen.SetActive(false);
    auto& debugger = screen.Add<KRUProjectDebugger>();
    debugger.m_DebuggerStatus = isEnabled ? Status::enabled : Status::disabled;
    // In the gap between the power-ups and the offer in the right corner.
    debugger.m_OpenDebuggerButton =
        AddIconButton(screen, "debug", At(Anchor::c_Bottom, {244, c_BottomStrip + 66}, {80, 86}), c_Slate, "bug");

    SceneObject& face = AddSlab(screen, "Menu", FromBottom(270, {960, 320}), c_Cream);
    // Catches touches between the buttons, which would otherwise reach what lies behind the menu.
    face.Get<Image>()->m_TakesTouches = true;
    // The face is a child of the slab, so its parent is what has to be shown and hidden.
    debugger.m_DebuggerMenuPanel = face.Parent();
    debugger.m_DebuggerMenuPanel->SetActive(false);
    debugger.m_CloseDebuggerButton =
        AddIconButton(face, "debug-close", At(Anchor::c_TopRight, {-16, 10}, {88, 94}), c_Danger, "close");

    AddBodyText(face, "Level", At({-360, c_LevelRow}, {180, 70}), "Level");
    // The step is both the caption and the end of the name, as in debug-level+10. Buttons 156 wide
    // stand 168 apart, which leaves gaps of 12.
    const auto addJump = [&face](const std::string& step, float x) -> auto& {
        return AddTextButton(face, "debug-level" + step, At({x, c_LevelRow}, {156, 112}), c_Blue, step);
    };
    debugger.m_PreviousLevel10Button = addJump("-10", -170);
    debugger.m_PreviousLevelButton = addJump("-1", -2);
    debugger.m_NextLevelButton = addJump("+1", 166);
    debugger.m_NextLevel10Button = addJump("+10", 334);

    AddBodyText(face, "Coins", At({-360, c_CoinRow}, {180, 70}), "Coins");
    // Two buttons of 324 span the same -248 to 412 as the four above.
    const auto addGift = [&face](const std::string& amount, float x) -> auto& {
        return AddTextButton(face, "debug-coins" + amount, At({x, c_CoinRow}, {324, 112}), c_Amber, amount, "coin");
    };
    debugger.m_RemoveCoinButton = addGift("-100", -86);
    debugger.m_AddCoinButton = addGift("+100", 250);
    return debugger;
}

}  // namespace ScreenSections
