/*
 * Plays a board in single taps on a flat grid of marks, where each cell holds a boat's number or a
 * negative mark for water, key, solid or rim. A boat is its bow's index plus a step, so a move is
 * plain addition along its line. The grid and the list of boats describe the same position and
 * have to change together. Tap lifts the boat off, uncovers its neighbours, sails it over any
 * keys, sets it down or counts it out, and then lets the dispensers refill.
 */
#include "levels/BoardModel.h"

#include <algorithm>

BoardModel::BoardModel(const LevelFile& level)
    : m_Level(&level),
      m_KeysLeft(static_cast<int>(level.keys.size())),
      m_BarriersLeft(static_cast<int>(level.barriers.size())) {
    // Rim everywhere first, then water inside, so a board smaller than the largest still has rim
    // right at its edge.
    m_Cells.fill(c_Rim);
    Fill(Footprint{{0, 0}, level.size}, c_Water);
    for (const Int2 cell : level.locked) Fill(Footprint{cell}, c_Solid);
    for (const LevelFile::Key& key : level.keys) Fill(Footprint{key.at}, c_Key);
    for (const LevelFile::Barrier& barrier : level.barriers) Fill(barrier.Area(), c_Solid);

    m_Boats.reserve(level.boats.size());
    for (const LevelFile::Boat& boat : level.boats) {
        // Must come before AddBoat: until then BoatCount() is the number that this boat is about
        // to get.
        Fill(boat.Area(), static_cast<Mark>(BoatCount()));
        AddBoat(boat.Area(), boat.facing, Place::Board, boat.hidden);
    }
    for (const LevelFile::Dispenser& dispenser : level.dispensers) {
        Fill(dispenser.Area(), c_Solid);
        const int first = BoatCount();
        for (const LevelFile::Boat& boat : dispenser.boats) {
            AddBoat(dispenser.Exit(boat.length), dispenser.facing, Place::Dispenser, false);
        }
        m_Feeds.push_back({first, BoatCount()});
    }
    m_BoatsLeft = BoatCount();
    Dispense();
}

Int2 BoardModel::At(int boat) const {
    // The boat lies along one axis, so the end with the smaller index has the lowest x and y. With
    // a stride of 10, index 43 gives 43 % 10 - 1 = 2 and 43 / 10 - 1 = 3.
    const int lowest = std::min(m_Boats[boat].bow, m_Boats[boat].Cell(m_Boats[boat].length - 1));
    return {lowest % c_Stride - 1, lowest / c_Stride - 1};
}

bool BoardModel::TouchesBoatAhead(int boat) const { return m_Cells[m_Boats[boat].Cell(-1)] >= 0; }

BoardModel::Move BoardModel::MoveOf(int boat) const {
    const int end = EndOfLane(m_Boats[boat]);
    // Tested before the bump, so a boat whose bow is already at the edge leaves.
    if (m_Cells[end] == c_Rim) return Move::Leave;
    return end == m_Boats[boat].Cell(-1) ? Move::Bump : Move::Slide;
}

void BoardModel::ListBoats(Move move, std::vector<int>& boats) const {
    boats.clear();
    for (int boat = 0; boat < BoatCount(); ++boat) {
        if (IsOnBoard(boat) && !IsCovered(boat) && MoveOf(boat) == move) boats.push_back(boat);
    }
}

BoardModel::Move BoardModel::Tap(int number) {
    const Move move = MoveOf(number);
    if (move == Move::Bump) return move;

    // The boat stops where the board stood at the tap: a barrier that it brings down falls only afterwards.
    Boat& boat = m_Boats[number];
    const int end = EndOfLane(boat);
    // The old cells are cleared before the new ones are filled, as the two can overlap: a boat of
    // three that slides one cell keeps two of them.
    Fill(boat, c_Water);
    // Done from the old berth, before the bow moves. A bump has returned by now and uncovers
    // nothing.
    UncoverAround(boat);
    while (boat.Cell(-1) != end) {
        boat.bow += boat.step;
        if (m_Cells[boat.bow] == c_Key) FireKey(boat.bow);
    }
    if (move == Move::Leave) {
        boat.place = Place::Gone;
        --m_BoatsLeft;
    } else {
        Fill(boat, static_cast<Mark>(number));
    }
    Dispense();
    return move;
}

std::string BoardModel::Fingerprint() const {
    static_assert(c_CellCount <= 256);
    std::string print;
    for (const Boat& boat : m_Boats) {
        // Bows on the board have indices above the stride, so they cannot be mistaken for the
        // small values of Place. Keys and barriers need no entry: boats only go forward, so their
        // places tell which keys were passed.
        print += static_cast<char>(boat.place == Place::Board ? boat.bow : static_cast<int>(boat.place));
        print += static_cast<char>(boat.isCovered);
    }
    return print;
}

void BoardModel::AddBoat(const Footprint& area, Facing facing, Place place, bool isCovered) {
    const int step = IndexOf(StepOf(facing)) - IndexOf({0, 0});
    // A boat of three at (2, 4) that faces along +x has its bow at (4, 4). Facing the other way,
    // its bow is at (2, 4).
    const int bow = IndexOf(step > 0 ? area.at + area.size - 1 : area.at);
    m_Boats.push_back({bow, step, area.size.x * area.size.y, place, isCovered});
}

void BoardModel::Fill(const Footprint& area, Mark mark) {
    for (int y = 0; y < area.size.y; ++y) std::fill_n(&m_Cells[IndexOf(area.at) + y * c_Stride], area.size.x, mark);
}

void BoardModel::Fill(const Boat& boat, Mark mark) {
    for (int i = 0; i < boat.length; ++i) m_Cells[boat.Cell(i)] = mark;
}

// Keys count as open water. The rim does not, which is what ends the walk.
int BoardModel::EndOfLane(const Boat& boat) const {
    int cell = boat.Cell(-1);
    while (IsOpen(cell)) cell += boat.step;
    return cell;
}

void BoardModel::FireKey(int cell) {
    m_Cells[cell] = c_Water;
    --m_KeysLeft;
    const auto key = std::ranges::find(m_Level->keys, cell, [](const LevelFile::Key& k) { return IndexOf(k.at); });
    const unsigned colorBit = 1u << static_cast<int>(key->color);
    // A second key of the same colour must not act again: it would count the barriers down twice
    // and wipe out a boat that now lies where one stood.
    if (m_FiredColors & colorBit) return;
    m_FiredColors |= colorBit;
    for (const LevelFile::Barrier& barrier : m_Level->barriers) {
        if (barrier.color != key->color) continue;
        Fill(barrier.Area(), c_Water);
        --m_BarriersLeft;
    }
}

void BoardModel::UncoverAround(const Boat& boat) {
    for (int i = 0; i < boat.length; ++i) {
        for (const int side : {-1, 1, -c_Stride, c_Stride}) {
            const Mark neighbour = m_Cells[boat.Cell(i) + side];
            if (neighbour >= 0) m_Boats[neighbour].isCovered = false;
        }
    }
}

void BoardModel::Dispense() {
    for (Feed& feed : m_Feeds) {
        // Each dispenser sends out at most one boat per tap, and only when all the cells of that
        // boat are open.
        if (feed.next == feed.end) continue;
        Boat& boat = m_Boats[feed.next];
        bool hasRoom = true;
        for (int i = 0; i < boat.length; ++i) hasRoom = hasRoom && IsOpen(boat.Cell(i));
        if (!hasRoom) continue;
        boat.place = Place::Board;
        Fill(boat, static_cast<Mark>(feed.next++));
    }
}
