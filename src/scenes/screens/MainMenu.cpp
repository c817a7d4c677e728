/*
 * Builds the main menu as one screen that starts inactive: title, start button, leaderboard panel
 * and a bar with two tabs. AddMainMenu lays a clear, touch-blocking plate first and the visible
 * parts after it, and each part that the game has to drive is stored in the UIManager. The start
 * panel, the leaderboard and the tabs are created hidden, so activating the screen alone doesn't
 * bring them up.
 */
#include "engine/ui/CanvasGroup.h"
#include "scenes/Palette.h"
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "screens/menu/BottomButton.h"
#include "screens/menu/StartFromMetaPanel.h"

using namespace Skin;
using namespace Kestrune::UI;

namespace ScreenSections {
namespace {

// The tab bar stands on the screen's bottom edge, and the banner covers its lowest 100 units.
constexpr Vec2 c_TabSize{400, 250};
constexpr float c_TabRadius = 44;
constexpr Color c_BarColor = Color::Hex(0x24508A);

/// It comes and goes with the menu's canvas.
void AddTitle(SceneObject& menu) {
    // The outer box holds the place and only the inner one pulses, so the logo and the ribbon
    // scale together about a common middle.
    SceneObject& title = AddBox(menu, "Title", FromTop(370, {800, 460}));
    SceneObject& breathing = AddBox(title, "Breathing", Fill());
    Pulse(breathing, 1.025f, 1.8f);
    AddIcon(breathing, "logo", FromTop(150, {300, 300}));
    AddRibbon(breathing, FromBottom(100, {740, 210}), c_Danger, "Moorfall").m_FontSize = 150;
}

StartFromMetaPanel& AddStartButton(SceneObject& menu) {
    auto& panel = AddHidden<StartFromMetaPanel>(menu, "StartPanel", FromBottom(520, {620, 230}));
    SceneObject& breathing = AddBox(panel.Object(), "Breathing", Fill());
    Pulse(breathing, 1.04f, 0.9f);
    const auto button = AddButton(breathing, "start", Fill(), c_Green);
    AddLabel(button.face, "Play", At({0, 34}, {540, 130}), "Play", 104);
    panel.m_StartLevelText = AddLabel(button.face, "Level", FromBottom(46, {540, 64}), "", 50);
    panel.m_Button = button.widget;

    // Added to the panel and not to the breathing box, so it keeps still while the button pulses.
    // Its centre is 64 above the panel's top edge, and at 76 high it leaves a gap of 64 - 38 = 26.
    SceneObject& buildLine = AddPill(panel.Object(), "BuildLine", FromTop(-64, {680, 76}));
    panel.m_BuildLevelText = AddLabel(buildLine, "Text", Fill({28, 0}), "", 40);
    panel.m_BuildLevelTransform = Rect::Of(buildLine);
    return panel;
}

UIPanel& AddLeaderboard(SceneObject& menu) {
    auto& panel = AddHidden<UIPanel>(menu, "Leaderboard", At({0, -170}, {840, 720}));
    SceneObject& paper = DressAsSlab(panel.Object(), c_Cream);
    AddShowcase(paper, "trophy", FromTop(250, {220, 220}));
    // Centred on the paper's top edge, so half of its height, 75, stands out above the paper.
    AddRibbon(paper, FromTop(0, {620, 150}), c_Blue, "Leaderboard");
    AddBodyText(paper, "Headline", FromTop(460, {c_ContentWidth, 80}), "No rankings here", 60);
    AddBodyText(paper, "Message", FromTop(580, {c_ContentWidth, 130}),
                "Moorfall plays offline, so there is no one to race but yourself.", 44)
        .m_Alpha = 0.75f;
    return panel;
}

BottomButton& AddTab(SceneObject& bar, std::string name, float side, const std::string& icon, std::string caption) {
    // A side of -1 puts the centre at -200 and 1 puts it at 200. With tabs 400 wide, the two meet
    // in the middle of the bar without overlapping.
    auto& tab = AddHidden<BottomButton>(bar, std::move(name), At({side * c_TabSize.x / 2, 0}, c_TabSize));
    SceneObject& object = tab.Object();
    tab.m_Canvas = Canvas::AddNested(object, BottomButton::c_SortingOrder);
    tab.m_Button = MakeClickable(object);
    tab.m_DefaultBackgroundHeight = c_TabSize.y;
    tab.m_DefaultBackground = AddPlate(object, "Background", Fill({12, 14}), c_BarColor.Lighter(0.1f), c_TabRadius);

    // Grows upwards, and lifts the icon with its top edge.
    Rect& riser = Rect::AddChild(object, "Riser").SetPivot(Anchor::c_Bottom).Place(Anchor::c_Bottom, {0, 0}, c_TabSize);
    tab.m_SelectedRect = riser;
    // Reaches 44 below the riser while its top stays level: the negative inset adds 22 at both
    // ends, and the offset moves everything down by 22. The rounded lower corners thus fall below
    // the screen's edge.
    SceneObject& selected = AddBox(riser.Object(), "Selected", Fill({0, -c_TabRadius / 2}, {0, -c_TabRadius / 2}));
    tab.m_SelectedCanvas = selected.Add<CanvasGroup>();
    tab.m_SelectedCanvas->m_Alpha = 0;
    SceneObject& face = DressAsSlab(selected, c_Blue);
    tab.m_NameText = AddLabel(face, "Name", FromTop(166, {c_TabSize.x - 50, 60}), std::move(caption), 46);
    // A child of the riser and not of the faded group, so the icon stays visible while the
    // highlight's alpha is 0. Being added later, it is also drawn over the highlight.
    tab.m_DefaultIcon = AddIcon(riser.Object(), icon, FromTop(80, {116, 116})).Object();
    return tab;
}

void AddTabBar(SceneObject& menu, UIManager& manager) {
    // Stretched between the bottom corners and widened by four line widths, two on each side, so
    // that the border's upright ends lie off the screen.
    const Box acrossTheBottom{
        Anchor::c_BottomLeft, Anchor::c_BottomRight, {0, c_TabSize.y / 2}, {4 * c_InkLine, c_TabSize.y}};
    Image& bar = AddPlate(menu, "TabBar", acrossTheBottom, c_BarColor, 0);
    bar.m_BottomColor = Palette::c_Ink;
    bar.m_BorderWidth = c_InkLine;
    bar.m_BorderColor = Palette::c_Ink;
    manager.m_MainMenu_HomeButton = AddTab(bar.Object(), "tab-home", -1, "home", "Home");
    manager.m_MainMenu_LeaderboardButton = AddTab(bar.Object(), "tab-leaderboard", 1, "trophy", "Leaderboard");
}

}  // namespace

void AddMainMenu(SceneObject& root, UIManager& manager) {
    SceneObject& menu = AddScreen(root, "MainMenu", Order::c_MainMenu);
    menu.SetActive(false);
    manager.m_MainMenuCanvas = menu;

    // The harbour shows through, but no touch gets through.
    AddPlate(menu, "Glass", Fill(), c_Clear, 0).m_TakesTouches = true;
    // This and everything below comes after the glass, and so lies in front of it, where the
    // buttons can still be touched.
    AddTitle(menu);
    manager.m_StartLevelFromMetaButton = AddStartButton(menu);
    manager.m_Leaderboard = AddLeaderboard(menu);
    AddTabBar(menu, manager);
}

}  // namespace ScreenSections
