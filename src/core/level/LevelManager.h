#pragma once

#include <utility>
#include <vector>

#include "core/Manager.h"
#include "core/level/ChapteredLevelContainer.h"

namespace Kestrune::Core {

/// Turns a level index into a chapter of the table and loads it. Past the last chapter the table loops.
class LevelManager : public Manager<LevelManager> {
public:
    ChapteredLevelContainer m_ChapteredLevelContainer;  ///< Must not change once a level is loaded.
    int m_LoopStartIndex = 0;                           ///< The first chapter that the random loop draws from.
    bool m_LoopLevelsRandomly = true;                   ///< Otherwise the table starts over.

    int m_CurrentLevelNo = 0;
    GameLevel* m_CurrentLevel = nullptr;  ///< Points into the table; null before the first load.
    Event<> OnLevelLoad;

    /// `onComplete` runs before this returns: after the new level is made and before the old one is destroyed.
    void LoadLevel(int level, int subLevel, const Action& onComplete, bool isInstant);
    void UnloadPreviousLevel(const Action& onUnloaded, bool isInstant);
    /// Loads the first sub-level of the current chapter afresh.
    void ReloadLevel();
    void UnloadLevel();

    bool IsBossLevel() const { return m_CurrentLevel && m_CurrentLevel->m_IsBossLevel; }
    /// Empty past the table's final tutorial level.
    std::vector<TutorialData> GetTutorialData() const;
    Ref<LevelObject> GetCurrentLevelObject() const;
    Ref<Transform> GetLevelCameraPlacement() const { return GetCurrentLevelObject()->m_LevelCameraPlacement; }
    float GetLevelCameraFOV() const { return GetCurrentLevelObject()->m_CameraFOV; }

    GameLevel* GetCurrentGameLevel() const { return m_CurrentLevel; }
    int GetMaxSubLevelCount() const { return m_ChapteredLevelContainer.GetMaxSubLevelCount(m_CurrentLevelGroupIndex); }
    int GetSubLevelCount() const { return m_LevelGroup ? m_LevelGroup->SublevelsCount() : 0; }
    std::vector<GameLevel> GetFlattenGameLevels() const { return m_ChapteredLevelContainer.GetFlattenGameSubLevels(); }
    const std::vector<Chapter>& GetGameLevels() const { return m_ChapteredLevelContainer.m_LevelGroups; }

private:
    int SelectChapter(int level);
    int DrawChapter();
    void LoadCurrentLevel(bool isInstant);

    GameLevel* m_PreviousLevel = nullptr;  ///< The entry that the next load unloads.
    Chapter* m_LevelGroup = nullptr;
    int m_CurrentLevelGroupIndex = 0;
    std::pair<int, int> m_CurrentLoopLevel{0, -1};  ///< A level index and the chapter drawn for it, kept for restarts.
};

}  // namespace Kestrune::Core
