/*
 * Opens the level map at several current levels and reads back what it shows. Trail turns the
 * nodes into a string with one letter per level, so state, order and hard marks are compared at
 * once. The second test lists the sprites themselves, to check the pieces of path between the
 * nodes.
 */
#include "ScreensFixture.h"
#include "core/level/GameLevel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/map/ProgressionMenuController.h"

namespace {

using namespace Kestrune::PuzzleProgressionMenu;

/// The nodes from level 1 up: d for done, c for current and l for locked, in capitals when hard.
std::string Trail(const ProgressionMenuController& map) {
    std::string trail;
    for (const Ref<LevelIcon>& node : map.m_LayoutGroup->GetAllInTree<LevelIcon>()) {
        const std::string& sprite = node->m_LevelIcon->m_Sprite.Name();
        const char state = sprite.at(std::string_view("node-").size());
        // The tree lists the highest level first, so inserting at the front puts level 1 at the
        // start.
        trail.insert(0, 1, sprite.ends_with("hard") ? static_cast<char>(std::toupper(state)) : state);
    }
    return trail;
}

TEST_F(ScreensTest, LevelMapFollowsTheListedLevelsWithTheLoop) {
    ProgressionMenuController& map = *ui().m_ProgressionMenuController;
    // The map shows the 7 listed levels or 4 past the current one, whichever is more: 7 nodes at
    // level 1, but 5 + 4 = 9 at level 5. Only level 3 is set as hard; levels 12 and 17 repeat it
    // in the loop.
    map.m_LoopLevelMaxLevelAddition = 4;
    std::vector<Kestrune::Core::GameLevel> levels(7);
    levels[2].m_IsHardLevel = true;

    const std::pair<int, std::string> cases[] = {
        {1, "clLllll"},
        {5, "ddDdcllll"},
        {12, "ddDddddddddCllll"},
        {13, "ddDddddddddDclllL"},
    };
    for (const auto& [current, trail] : cases) {
        ui().ShowHideProgressionMenu(true, levels, current);
        world.RunFrames();
        EXPECT_EQ(Trail(map), trail);
        // The scroll position is the current level over the number of nodes, for instance 5 / 9.
        EXPECT_FLOAT_EQ(map.m_ScrollPanel->VerticalPosition() * static_cast<float>(trail.size()), current);
        EXPECT_THAT(Buttons(), testing::IsEmpty());
        ui().ShowHideProgressionMenu(false, {}, 0);
        world.RunFrames();
        EXPECT_THAT(Buttons(), testing::Contains("home"));
    }
}

TEST_F(ScreensTest, LevelMapPathEndsAtItsLastNodesAndIsDoneUpToTheCurrentOne) {
    ProgressionMenuController& map = *ui().m_ProgressionMenuController;
    map.m_LoopLevelMaxLevelAddition = 0;
    std::vector<Kestrune::Core::GameLevel> levels(3);
    levels[2].m_NewElementIcon = "element-keys";
    map.EnableProgressionMenu(levels, 2);

    std::vector<std::string> drawn;
    for (const Ref<Image>& image : map.m_LayoutGroup->GetAllInTree<Image>()) {
        if (image->m_Sprite) drawn.push_back(image->m_Sprite.Name());
    }
    // Read from the top: level 3 has only a piece below it, level 1 only one above, and level 2
    // both, the upper one not yet done.
    EXPECT_THAT(drawn, testing::ElementsAre("path-next", "node-locked", "element-keys",  //
                                            "path-next", "path-done", "node-current",    //
                                            "path-done", "node-done"));
}

}  // namespace
