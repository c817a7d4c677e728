#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class GridManager;
struct ColorSettingSO;

/// What an editor needs to know about a level: its file, and what its board is made from.
class LevelDataController : public Component {
public:
    Ref<GridManager> m_GridManager;
    std::string m_DataPath;
    const ColorSettingSO* m_ColorSetting = nullptr;
    Template m_GridBlockerKeyTemplate;
    Template m_GridBlockerTemplate;
    Template m_BoatDispenserTemplate;
};
