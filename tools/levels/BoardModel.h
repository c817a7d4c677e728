#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/harbour/LevelFile.h"

/// The rules of the board with the time taken out: after a tap everything is at rest again.
/// Boats are numbered as in `LevelFile::AllBoats`.
class BoardModel {
public:
    enum class Move { Bump, Slide, Leave };

    /// The level must outlive the model.
    explicit BoardModel(const LevelFile& level);

    int BoatCount() const { return static_cast<int>(m_Boats.size()); }
    bool IsOnBoard(int boat) const { return m_Boats[boat].place == Place::Board; }
    bool IsCovered(int boat) const { return m_Boats[boat].isCovered; }
    /// The lowest x and y of the boat's cells.
    Int2 At(int boat) const;
    bool TouchesBoatAhead(int boat) const;
    int BoatsLeft() const { return m_BoatsLeft; }  ///< With those in dispensers.
    int KeysLeft() const { return m_KeysLeft; }
    int BarriersLeft() const { return m_BarriersLeft; }

    /// What a tap on a boat on the board would do.
    Move MoveOf(int boat) const;
    /// Refills `boats` with the uncovered ones that would make that move.
    void ListBoats(Move move, std::vector<int>& boats) const;
    Move Tap(int boat);

    /// Equal for two boards of one level exactly when they play alike from here on.
    std::string Fingerprint() const;

private:
    /// A row has room for the rim on both sides, so that no step needs a test of bounds.
    static constexpr int c_Stride = LevelFile::c_LargestBoard.x + 2;
    static constexpr int c_CellCount = c_Stride * (LevelFile::c_LargestBoard.y + 2);

    /// A boat's number, or one of the negative marks.
    using Mark = std::int16_t;
    static constexpr Mark c_Water = -1;
    static constexpr Mark c_Key = -2;
    static constexpr Mark c_Solid = -3;
    static constexpr Mark c_Rim = -4;

    enum class Place : std::uint8_t { Dispenser, Board, Gone };

    struct Boat {
        int bow = 0;
        int step = 0;  ///< To the cell ahead.
        int length = 0;
        Place place = Place::Board;
        bool isCovered = false;

        int Cell(int fromBow) const { return bow - fromBow * step; }
    };

    /// The numbers of the boats that a dispenser still holds.
    struct Feed {
        int next = 0;
        int end = 0;
    };

    static int IndexOf(Int2 cell) { return cell.x + 1 + (cell.y + 1) * c_Stride; }

    void AddBoat(const Footprint& area, Facing facing, Place place, bool isCovered);
    void Fill(const Footprint& area, Mark mark);
    void Fill(const Boat& boat, Mark mark);
    bool IsOpen(int cell) const { return m_Cells[cell] == c_Water || m_Cells[cell] == c_Key; }
    /// The first cell ahead of the boat that it cannot enter.
    int EndOfLane(const Boat& boat) const;
    void FireKey(int cell);
    void UncoverAround(const Boat& boat);
    void Dispense();

    const LevelFile* m_Level;
    std::array<Mark, c_CellCount> m_Cells;
    std::vector<Boat> m_Boats;
    std::vector<Feed> m_Feeds;
    int m_BoatsLeft = 0;
    int m_KeysLeft = 0;
    int m_BarriersLeft = 0;
    unsigned m_FiredColors = 0;  ///< A bit for each `ItemColor`.
};
