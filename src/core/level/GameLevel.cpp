/*
 * Builds a table entry's level from its template and takes it down again. Load stores the instance
 * that Unload later hands the work to.
 */
#include "core/level/GameLevel.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/storage/Resources.h"

namespace Kestrune::Core {

GameLevel::GameLevel(int currencyReward, bool isBossLevel, bool isHardLevel, bool isTutorialLevel,
                     std::string newElementIcon, Ref<LevelObject> levelTemplate, std::string levelTemplateName,
                     std::string loadPath)
    : m_CurrencyReward(currencyReward),
      m_IsBossLevel(isBossLevel),
      m_IsHardLevel(isHardLevel),
      m_IsTutorialLevel(isTutorialLevel),
      m_NewElementIcon(std::move(newElementIcon)),
      m_LevelTemplate(levelTemplate),
      m_LevelTemplateName(std::move(levelTemplateName)),
      m_LoadPath(std::move(loadPath)) {}

void GameLevel::Load(World& world, bool isInstant, bool isHardLevel) {
    const std::string path = m_LoadPath + m_LevelTemplateName;
    SceneObject& root = world.Instantiate(world.GetResources().LoadTemplate(path));
    const Ref<LevelObject> level = root.Get<LevelObject>();
    // Removing the object before throwing keeps a wrong template out of the world, and
    // m_LevelInstance keeps its earlier value.
    if (!level) {
        root.DestroyNow();
        throw std::runtime_error(fmt::format("The template at {} is not a level", path));
    }
    m_LevelInstance = level;
    // The two flags swap places in this call.
    level->Initialize(isHardLevel, isInstant);
}

void GameLevel::Unload(const Action& onUnloaded, bool immediate) const {
    if (m_LevelInstance) {
        m_LevelInstance->UnloadLevel(onUnloaded, immediate);
    } else {
        // The callback may carry the next load, so it must run even with nothing to unload.
        Invoke(onUnloaded);
    }
}

}  // namespace Kestrune::Core
