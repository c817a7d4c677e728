#pragma once

#include <vector>

#include "engine/base/Math.h"

/// A rectangle of cells. Callers test the bounds.
template <class Cell>
struct Grid {
    Grid() = default;
    explicit Grid(Int2 size) : m_Size(size), m_Cells(size.x * size.y) {}

    Int2 m_Size{0, 0};
    Int2 m_Start{0, 0};
    std::vector<Cell> m_Cells;  ///< Row by row.

    Cell& operator()(int x, int y) { return m_Cells.at(x + y * m_Size.x); }
    const Cell& operator()(int x, int y) const { return m_Cells.at(x + y * m_Size.x); }
    Cell& operator[](Int2 index) { return (*this)(index.x, index.y); }
    const Cell& operator[](Int2 index) const { return (*this)(index.x, index.y); }
};

/// The cells of a rectangle, row by row from its lowest corner.
inline std::vector<Int2> CellsOf(Int2 corner, Int2 size) {
    std::vector<Int2> cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cells.push_back(corner + Int2(x, y));
    }
    return cells;
}

/// The middle of that rectangle, where cell (x, y) has its own at (x, 0, y).
inline Vec3 CentreOf(Int2 corner, Int2 size) {
    const Vec2 centre = Vec2(corner) + Vec2(size - 1) / 2.f;
    return {centre.x, 0, centre.y};
}
