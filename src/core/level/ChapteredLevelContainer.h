#pragma once

#include <string>
#include <vector>

#include "core/level/GameLevel.h"

namespace Kestrune::Core {

struct Chapter {
    std::string name;
    int index = 0;
    std::vector<GameLevel> m_SubLevels;

    int SublevelsCount() const { return static_cast<int>(m_SubLevels.size()); }
    /// Throws when there is no such sub-level.
    GameLevel& operator[](int subLevel) { return m_SubLevels.at(subLevel); }
};

/// The level table.
struct ChapteredLevelContainer {
    std::vector<Chapter> m_LevelGroups;  ///< In play order.
    int m_FinalTutorialLevel = -1;       ///< The last level index whose tutorial steps are used.

    int LevelGroupCount() const { return static_cast<int>(m_LevelGroups.size()); }
    /// Throws when there is no such chapter.
    Chapter& operator[](int chapter) { return m_LevelGroups.at(chapter); }

    int GetMaxSubLevelCount(int chapterIndex) const { return m_LevelGroups.at(chapterIndex).SublevelsCount(); }
    std::vector<GameLevel> GetFlattenGameSubLevels() const {
        std::vector<GameLevel> levels;
        for (const Chapter& chapter : m_LevelGroups) {
            levels.insert(levels.end(), chapter.m_SubLevels.begin(), chapter.m_SubLevels.end());
        }
        return levels;
    }
};

/// A level table in the making, for authoring tools.
struct ChapteredLevelContainerEditor {
    int m_FinalTutorialLevel = -1;
    ChapteredLevelContainer m_ChapteredLevelContainer;
    std::string m_Path;
    std::vector<Chapter> m_Chapters;

    int m_ChaptersCount() const { return static_cast<int>(m_Chapters.size()); }
};

}  // namespace Kestrune::Core
