/*
 * Chooses a chapter for a level index, unloads the old level and loads the wanted sub-level in its
 * place. LoadLevel sets the current entry first, then hands the actual load to the unload as a
 * callback, so the new level is made while the old one is inactive but not yet destroyed. The
 * entries are pointers into the level table.
 */
#include "core/level/LevelManager.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace Kestrune::Core {
namespace {

constexpr int c_FewestChaptersToDrawFrom = 3;
constexpr int c_MostDraws = 50;

bool AnySubLevel(const Chapter& chapter, bool GameLevel::*flag) {
    return std::ranges::any_of(chapter.m_SubLevels, flag);
}

}  // namespace

void LevelManager::LoadLevel(int level, int subLevel, const Action& onComplete, bool isInstant) {
    m_CurrentLevelNo = level;
    m_CurrentLevelGroupIndex = SelectChapter(level);
    m_LevelGroup = &m_ChapteredLevelContainer[m_CurrentLevelGroupIndex];
    m_CurrentLevel = &(*m_LevelGroup)[subLevel];
    // Captures by reference, which holds because the unload runs it before returning.
    const auto load = [&] {
        LoadCurrentLevel(isInstant);
        Invoke(onComplete);
    };
    UnloadPreviousLevel(load, isInstant);
}

void LevelManager::UnloadPreviousLevel(const Action& onUnloaded, bool isInstant) {
    if (m_PreviousLevel) {
        m_PreviousLevel->Unload(onUnloaded, isInstant);
    } else {
        Invoke(onUnloaded);
    }
}

void LevelManager::ReloadLevel() {
    if (!m_LevelGroup) throw std::logic_error("No level has been loaded that could be reloaded");
    UnloadLevel();
    // UnloadLevel nulled the current entry but kept the chapter, so a looped level reloads without
    // a new draw.
    m_CurrentLevel = &(*m_LevelGroup)[0];
    LoadCurrentLevel(true);
}

void LevelManager::UnloadLevel() {
    if (m_PreviousLevel) m_PreviousLevel->Unload({}, true);
    if (m_CurrentLevel) m_CurrentLevel->Unload({}, true);
    m_PreviousLevel = m_CurrentLevel = nullptr;
}

std::vector<TutorialData> LevelManager::GetTutorialData() const {
    const Ref<LevelObject> level = GetCurrentLevelObject();
    if (!level || m_CurrentLevelNo > m_ChapteredLevelContainer.m_FinalTutorialLevel) return {};
    return level->m_TutorialData;
}

Ref<LevelObject> LevelManager::GetCurrentLevelObject() const {
    if (!m_CurrentLevel) return {};
    return m_CurrentLevel->m_LevelInstance ? m_CurrentLevel->m_LevelInstance : m_CurrentLevel->m_LevelTemplate;
}

int LevelManager::SelectChapter(int level) {
    const int count = m_ChapteredLevelContainer.LevelGroupCount();
    if (count == 0) throw std::runtime_error("The level table is empty");
    if (level < count) return level;
    // With 4 chapters and a start index of 2, 4 - 2 is below 3, so level 9 gives chapter 9 % 4 =
    // 1.
    if (!m_LoopLevelsRandomly || count - m_LoopStartIndex < c_FewestChaptersToDrawFrom) return level % count;

    auto& [drawnFor, chapter] = m_CurrentLoopLevel;
    // The bindings are references, so `chapter` reads the new draw after this assignment.
    if (chapter == -1 || drawnFor != level) m_CurrentLoopLevel = {level, DrawChapter()};
    return chapter;
}

int LevelManager::DrawChapter() {
    for (int draw = 1;; ++draw) {
        const int chapter = GetWorld().GetRandom().Range(m_LoopStartIndex, m_ChapteredLevelContainer.LevelGroupCount());
        const bool isTutorial = AnySubLevel(m_ChapteredLevelContainer[chapter], &GameLevel::m_IsTutorialLevel);
        // The last draw is taken even if it is a tutorial chapter, so a table with nothing else
        // cannot loop forever.
        if (!isTutorial || draw == c_MostDraws) return chapter;
    }
}

void LevelManager::LoadCurrentLevel(bool isInstant) {
    // One hard sub-level makes the whole chapter load as hard.
    m_CurrentLevel->Load(GetWorld(), isInstant, AnySubLevel(*m_LevelGroup, &GameLevel::m_IsHardLevel));
    m_PreviousLevel = m_CurrentLevel;
}

}  // namespace Kestrune::Core
