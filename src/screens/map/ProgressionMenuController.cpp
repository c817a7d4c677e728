/*
 * Builds the level map when it is shown and destroys its nodes when it is hidden.
 * EnableProgressionMenu adds nodes without removing earlier ones, so DisableProgressionMenu has to
 * run between two calls. Each node is styled by comparing its level with the current one.
 */
#include "screens/map/ProgressionMenuController.h"

#include <algorithm>

#include "core/level/GameLevel.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayout.h"

namespace Kestrune::PuzzleProgressionMenu {

void ProgressionMenuController::EnableProgressionMenu(const std::vector<Core::GameLevel>& levelsData,
                                                      int currentLevel) {
    SetShown(true);
    const int listedCount = static_cast<int>(levelsData.size());
    // With 40 listed levels, current level 30 and an addition of 20, the map ends at 50. With
    // current level 10 it ends at 40, so that no listed level is left out.
    const int maxLevel = std::max(SaturatingAdd(currentLevel, m_LoopLevelMaxLevelAddition), listedCount);
    // Counts down so that level 1 is created last and ends up at the bottom of the column.
    for (int level = maxLevel; level >= 1; --level) {
        const Core::GameLevel* listed = level <= listedCount ? &levelsData[level - 1] : nullptr;
        // Past the list, hardness follows the gap: with 40 listed levels and a gap of 5, levels 45
        // and 50 are hard.
        const bool isHard = listed ? listed->m_IsHardLevel : (level - listedCount) % m_LoopLevelHardLevelGap == 0;
        const Sprite feature = listed ? Sprite(listed->m_NewElementIcon) : Sprite();
        const LevelIcon::Placement placement = PlacementCheck(maxLevel, level);

        LevelIcon& node = GetWorld().Instantiate<LevelIcon>(m_LevelIconTemplate, m_LayoutGroup);
        if (level < currentLevel) {
            node.SetCompletedLevel(level, placement, isHard, feature);
        } else if (level == currentLevel) {
            node.SetCurrentLevel(level, placement, isHard, feature);
        } else {
            node.SetNextLevel(level, placement, isHard, feature);
        }
    }
    SetScrollPosition(maxLevel, currentLevel);
}

void ProgressionMenuController::DisableProgressionMenu() {
    SetShown(false);
    for (SceneObject* node : m_VerticalLayout->Object().Children()) node->Destroy();
}

void ProgressionMenuController::SetScrollPosition(int maxLevel, int currentLevel) {
    // Level 30 of 50 gives the position 0.6. The cast comes before the division, which would
    // otherwise give 0 for every level below the top.
    m_ScrollPanel->SetVerticalPosition(static_cast<float>(currentLevel) / static_cast<float>(maxLevel));
}

// Level 1 is tested first, so a map of a single level counts as bottom.
LevelIcon::Placement ProgressionMenuController::PlacementCheck(int maxLevel, int iconLevel) {
    if (iconLevel == 1) return LevelIcon::Placement::bottom;
    return iconLevel == maxLevel ? LevelIcon::Placement::top : LevelIcon::Placement::middle;
}

void ProgressionMenuController::SetShown(bool isShown) {
    m_Background->SetActive(isShown);
    m_Background2->SetActive(isShown);
    m_ScrollPanel->Object().SetActive(isShown);
}

}  // namespace Kestrune::PuzzleProgressionMenu
