#pragma once

#include <bitset>

#include "scenes/harbour/LevelFile.h"

/// A set of the cells that boats may start on.
class Moorings {
public:
    /// Every cell of the board.
    explicit Moorings(Int2 boardSize) { Set({{0, 0}, boardSize}, true); }

    void Remove(const Footprint& area) { Set(area, false); }

    int Count() const { return static_cast<int>(m_Cells.count()); }
    /// Pairs of cells that share a side.
    int CountNeighbours() const {
        return static_cast<int>((m_Cells & m_Cells << 1).count() + (m_Cells & m_Cells << c_Stride).count());
    }
    /// The cells that have a side on the border of `whole`.
    int CountOnRim(const Moorings& whole) const {
        const Cells& all = whole.m_Cells;
        return static_cast<int>((m_Cells & ~(all << 1 & all >> 1 & all << c_Stride & all >> c_Stride)).count());
    }

private:
    /// A spare column keeps the end of one row from touching the start of the next.
    static constexpr int c_Stride = LevelFile::c_LargestBoard.x + 1;
    using Cells = std::bitset<c_Stride * LevelFile::c_LargestBoard.y>;

    void Set(const Footprint& area, bool isMooring) {
        for (int y = area.at.y; y < area.at.y + area.size.y; ++y) {
            for (int x = area.at.x; x < area.at.x + area.size.x; ++x) m_Cells[x + y * c_Stride] = isMooring;
        }
    }

    Cells m_Cells;
};
