/*
 * Writes the level number and shows the progress row that fits the chapter's length.
 */
#include "screens/panels/LevelPanel.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace Kestrune::UI {
namespace {

constexpr int c_LastSubLevel = 2;

}  // namespace

void LevelPanel::SetLevelText(int index) { m_LevelText->SetText(fmt::format("Level {}", SaturatingAdd(index, 1))); }

void LevelPanel::SetSubLevel(int subLevelIndex, int maxSubLevelCount) {
    const int reached = std::clamp(subLevelIndex, 0, c_LastSubLevel);
    // Rows are matched by position: a count of 2 shows the second row only. A reached index of 1
    // then switches on its icons 0 and 1.
    for (int length = 1; const SubLevelObject& row : m_SubLevelObjects) {
        const bool isShown = length++ == maxSubLevelCount;
        row.progressionIcon->SetActive(isShown);
        if (!isShown) continue;
        for (int index = 0; const Ref<SceneObject>& icon : row.subLevelIcons) icon->SetActive(index++ <= reached);
    }
}

}  // namespace Kestrune::UI
