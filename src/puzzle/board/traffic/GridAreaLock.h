#pragma once

#include "engine/tween/Tween.h"
#include "puzzle/board/GridObject.h"

/// Stands on an area that is closed off.
class GridAreaLock : public GridObject {
public:
    void DisappearObstacle() { Tween::Scale(Object(), 0, 0.35f).Eased(Ease::InOutSine); }
};
