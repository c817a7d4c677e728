#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/map/LevelIcon.h"

class ScrollView;
class VerticalLayout;

namespace Kestrune::Core {
struct GameLevel;
}

namespace Kestrune::PuzzleProgressionMenu {

/// The level map: a scrolling column of nodes with level 1 at the bottom. Levels of the endless loop follow the listed
/// ones.
class ProgressionMenuController : public Component {
public:
    Template m_LevelIconTemplate;          ///< Its root carries a `LevelIcon`.
    Ref<SceneObject> m_LayoutGroup;        ///< The parent of the nodes.
    Ref<VerticalLayout> m_VerticalLayout;  ///< On `m_LayoutGroup`.
    Ref<ScrollView> m_ScrollPanel;
    Ref<SceneObject> m_Background;
    Ref<SceneObject> m_Background2;
    int m_LoopLevelHardLevelGap = 5;       ///< Every so many levels of the loop, one is hard. Above 0.
    int m_LoopLevelMaxLevelAddition = 20;  ///< The map reaches at least this far past the current level.

    void Initialize() {}
    /// `currentLevel` counts from 1.
    void EnableProgressionMenu(const std::vector<Core::GameLevel>& levelsData, int currentLevel);
    void DisableProgressionMenu();
    void SetScrollPosition(int maxLevel, int currentLevel);
    static LevelIcon::Placement PlacementCheck(int maxLevel, int iconLevel);

private:
    void SetShown(bool isShown);
};

}  // namespace Kestrune::PuzzleProgressionMenu
