#pragma once

#include <string>

#include "core/level/LevelObject.h"

namespace Kestrune::Core {

/// An entry of the level table.
struct GameLevel {
    GameLevel() = default;
    GameLevel(int currencyReward, bool isBossLevel, bool isHardLevel, bool isTutorialLevel, std::string newElementIcon,
              Ref<LevelObject> levelTemplate, std::string levelTemplateName, std::string loadPath);

    std::string name;
    int index = 0;
    int m_CurrencyReward = 0;
    bool m_IsBossLevel = false;
    bool m_IsHardLevel = false;
    bool m_IsTutorialLevel = false;    ///< The random loop avoids its chapter.
    std::string m_NewElementIcon;      ///< The name of an icon for the level map, or empty.
    Ref<LevelObject> m_LevelTemplate;  ///< Answers for the level while it is not loaded. May be absent.
    std::string m_LevelTemplateName;
    std::string m_LoadPath;  ///< Followed directly by the template's name, it is the template's resource path.
    Ref<LevelObject> m_LevelInstance;

    /// Throws an error that names the path when no level is there.
    void Load(World& world, bool isInstant, bool isHardLevel);
    void Unload(const Action& onUnloaded, bool immediate) const;
};

}  // namespace Kestrune::Core
