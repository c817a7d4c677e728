#pragma once

#include "puzzle/board/GridObject.h"

/// A barrier or a key: something that can vanish from the board.
class GridBlockerBase : public GridObject {
public:
    static inline StaticEvent<GridObject&> OnGridObjectRemoved;

    void GridObjectRemoved() { OnGridObjectRemoved.Raise(*this); }
};
