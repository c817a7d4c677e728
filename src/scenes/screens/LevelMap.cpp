/*
 * Builds the level map: a scrolling column for level nodes over two painted layers of water.
 * AddLevelMap hands the controller a template made from BuildNode, so this code places no nodes
 * itself and leaves the Nodes box empty. The controller also receives the backgrounds, the layout
 * and the scroll view, and the manager gets it only after the menu has been disabled.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"
#include "scenes/Palette.h"
#include "scenes/screens/Pieces.h"
#include "scenes/screens/Sections.h"
#include "screens/map/ProgressionMenuController.h"

using namespace Skin;
using namespace Kestrune::PuzzleProgressionMenu;

namespace ScreenSections {
namespace {

constexpr Vec2 c_NodeSize{600, 280};  ///< With its two stretches of path.
// Each stretch is half a node high, 280 / 2 = 140, so the upper and lower ones together span the
// whole node.
constexpr Vec2 c_PathSize{35, c_NodeSize.y / 2};
constexpr float c_EndMargin = 260;

void BuildNode(SceneObject& root) {
    Rect::Of(root).SetSize(c_NodeSize);
    auto& node = root.Add<LevelIcon>();
    node.m_CompletedLevelSprite = Sprite("node-done");
    node.m_CurrentLevelSprite = Sprite("node-current");
    node.m_NextLevelSprite = Sprite("node-locked");
    node.m_CompletedLevelSprite_Hard = Sprite("node-done-hard");
    node.m_CurrentLevelSprite_Hard = Sprite("node-current-hard");
    node.m_NextLevelSprite_Hard = Sprite("node-locked-hard");
    node.m_CompletedLine = Sprite("path-done");
    node.m_NextLine = Sprite("path-next");
    node.m_LockedColor = c_Slate.top.Lighter(0.5f);

    // Centred 70 above the middle, this stretch runs from 0 to 140, and its twin from -140 to 0.
    // Both are added before the icon, which therefore covers the place where they meet.
    node.m_UpperLine = AddBox(root, "UpperLine", At({0, c_PathSize.y / 2}, c_PathSize)).Add<Image>();
    node.m_LowerLine = AddBox(root, "LowerLine", At({0, -c_PathSize.y / 2}, c_PathSize)).Add<Image>();
    node.m_LevelIcon = AddBox(root, "Node", Sized({200, 200})).Add<Image>();
    node.m_LevelText = AddLabel(root, "Level", At({0, 8}, {124, 100}), "", 78);

    SceneObject& feature = AddSlab(root, "Feature", At({200, 0}, {160, 168}), c_Cream);
    node.m_FeatureImage = AddBox(feature, "Icon", Fill({18, 16})).Add<Image>();
    // AddSlab returns the inner face, so the group to show or hide is its parent. Hiding the face
    // alone would leave the rest of the slab.
    node.m_FeatureGroup = feature.Parent();
    node.m_FeatureGroup->SetActive(false);
}

}  // namespace

void AddLevelMap(SceneObject& root, UIManager& manager) {
    SceneObject& screen = AddScreen(root, "LevelMap", Order::c_LevelMap);
    auto& map = screen.Add<ProgressionMenuController>();
    map.m_LevelIconTemplate = Template("LevelIcon", BuildNode);

    Image& sea = AddPlate(screen, "Sea", Fill(), Palette::c_ShallowSea, 0);
    sea.m_BottomColor = Palette::c_DeepSea;
    map.m_Background = sea.Object();
    const Box downTheMiddle{Anchor::c_Bottom, Anchor::c_Top, {0, 0}, {520, 400}};
    Image& channel = AddPlate(screen, "Channel", downTheMiddle, Palette::c_Blue.WithAlpha(0.25f), 0);
    channel.m_Softness = 240;
    map.m_Background2 = channel.Object();

    // Clear but touchable, so that a drag beginning between two nodes still lands on the object
    // that scrolls.
    Image& window = AddPlate(screen, "Scroll", Fill(), c_Clear, 0);
    window.m_TakesTouches = true;
    SceneObject& nodes = AddBox(window.Object(), "Nodes", Sized(c_NodeSize));
    map.m_LayoutGroup = nodes;
    map.m_VerticalLayout = nodes.Add<VerticalLayout>();
    map.m_VerticalLayout->m_TopPadding = c_EndMargin;
    map.m_VerticalLayout->m_BottomPadding = c_EndMargin;
    map.m_ScrollPanel = window.Object().Add<ScrollView>();
    map.m_ScrollPanel->m_Content = Rect::Of(nodes);

    map.DisableProgressionMenu();
    manager.m_ProgressionMenuController = map;
}

}  // namespace ScreenSections
