#pragma once

#include <vector>

#include "engine/scene/Ref.h"

class GridItem;
class GridObject;
class GridObstacle;

/// Its marks say where boats will be when their moves have ended.
struct GridCell {
    Ref<GridObject> m_GridObject;  ///< A boat, a barrier or a key.
    Ref<GridItem> m_GridItem;
    std::vector<Ref<GridObstacle>> m_GridObstacles;  ///< These never close a cell.
    bool m_IsLocked = false;
};
