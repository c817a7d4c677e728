/*
 * Deals the fixed and movable parts of a harbour board at random to fit a recipe. Outline,
 * dispensers, barriers and keys go down first, kept apart through the shared lists m_Taken,
 * m_Solids and m_DispenserLanes. A long random search then drops and turns boats, and the critic's
 * cost decides whether a change stays. Names and covers come last, since both need the final
 * boats. When a step fails, the deal ends with nothing and the caller may try again.
 */
#include "levels/BoardDealer.h"

#include <algorithm>
#include <array>

#include "levels/BoardCritic.h"
#include "levels/BoardModel.h"
#include "levels/Shuffle.h"

namespace {

constexpr int c_ChangesPerCell = 1000;
/// At first a change may make the board this much worse, which lets it out of dead ends. By the end it may not.
constexpr int c_FirstTolerance = 400;
// With a tolerance of at most 400, one more fault gets in only if the blemishes fall by 300 or
// more. Symmetry doubles the tolerance, so there it can get in without that.
constexpr int c_FaultCost = 700;
constexpr int c_PlacingTries = 200;
constexpr std::array c_KeyColors{ItemColor::red, ItemColor::yellow};
constexpr int c_LongestDispensedBoat = 3;

using Areas = std::vector<Footprint>;

bool Hits(const Footprint& area, const Areas& others) {
    return std::ranges::any_of(others, [&area](const Footprint& other) { return Overlap(area, other); });
}

// Relies on the facings being numbered 0 to 3 in turning order, so that two quarters reverse a
// boat: 3 + 2 gives 5 % 4 = 1.
Facing Turned(Facing facing, int quarters) { return static_cast<Facing>((static_cast<int>(facing) + quarters) % 4); }

/// "a" to "z", then "aa".
std::string IdOf(int number) {
    constexpr int c_Letters = 26;
    // The - 1 is needed because a leading "a" counts as one, not zero: 25 is "z", 26 calls IdOf(0)
    // and gives "aa", 702 calls IdOf(26) and gives "aaa".
    return (number < c_Letters ? "" : IdOf(number / c_Letters - 1)) + static_cast<char>('a' + number % c_Letters);
}

/// Places what never moves, then makes small random changes to the boats and keeps those that the critic can bear.
class BoardDealer {
public:
    BoardDealer(const Recipe& recipe, Random& random) : m_Recipe(recipe), m_Random(random) {
        m_Level.size = recipe.size;
    }

    std::optional<LevelFile> Deal() {
        DrawOutline();
        if (!Place(m_Recipe.elements.dispensers, &BoardDealer::TryDispenser)) return std::nullopt;
        if (!Place(m_Recipe.elements.keys, &BoardDealer::TryBarrier)) return std::nullopt;
        if (!Place(m_Recipe.elements.keys, &BoardDealer::TryKey)) return std::nullopt;
        if (!ArrangeBoats()) return std::nullopt;
        NameBoats();
        if (!CoverBoats()) return std::nullopt;
        return m_Level;
    }

private:
    Facing AnyFacing() { return Turned(Facing::Up, m_Random.Range(0, 4)); }

    // The inset is the number of cells left free at each edge. On a board 8 wide, a size of 2 with
    // inset 1 gives an end of 8 - 2 + 1 - 1 = 6, so x is 1 to 5.
    Int2 AnyPlace(Int2 size, int inset = 0) {
        const Int2 end = m_Level.size - size + 1 - inset;
        const int x = m_Random.Range(inset, end.x);
        return {x, m_Random.Range(inset, end.y)};
    }

    /// Moves the area along its facing until its back is at the board's edge.
    Int2 BackedToEdge(Footprint area, Facing facing) const {
        const Int2 step = StepOf(facing);
        const int axis = step.x == 0 ? 1 : 0;
        area.at[axis] = step[axis] > 0 ? 0 : m_Level.size[axis] - area.size[axis];
        return area.at;
    }

    // Mirror flips x alone, any other symmetry flips both axes. On a board 8 wide, an area 2 wide
    // at x = 1 has its twin at 8 - 1 - 2 = 5. An area in the middle can be its own twin.
    Footprint Twin(Footprint area) const {
        const Int2 opposite = m_Level.size - area.at - area.size;
        area.at = m_Recipe.symmetry == Symmetry::Mirror ? Int2(opposite.x, area.at.y) : opposite;
        return area;
    }

    // Looks at solids only. Boats, keys and barriers in the lane do not count, since they can be
    // gone by the time the boat sails.
    bool HasWayOut(const Footprint& area, Facing facing) const {
        return !Hits(LaneAhead(area, facing, m_Level.size), m_Solids);
    }

    void DrawOutline() {
        for (const Int2 cell : Footprint{{0, 0}, m_Level.size}.Cells()) {
            const Ground ground = GroundAt(m_Recipe.outline, m_Level.size, cell);
            // Ground that is neither mooring nor rock is taken but not solid: no boat starts
            // there, yet boats may pass over it.
            if (ground != Ground::Mooring) m_Taken.push_back({cell});
            if (ground != Ground::Rock) continue;
            m_Solids.push_back({cell});
            m_Level.locked.push_back(cell);
        }
    }

    bool Place(int count, bool (BoardDealer::*tryOne)()) {
        // The tries are shared by all elements of one kind, not granted to each. A count of 0
        // succeeds at once.
        for (int tries = 0; count > 0 && tries < c_PlacingTries; ++tries) count -= (this->*tryOne)();
        return count == 0;
    }

    bool TryDispenser() {
        LevelFile::Dispenser dispenser{.facing = AnyFacing()};
        // The inset holds it off the corners. The draw along the facing's own axis is then
        // overwritten by the move to the edge.
        dispenser.at = BackedToEdge({AnyPlace(dispenser.Area().size, 1), dispenser.Area().size}, dispenser.facing);
        const Footprint area = dispenser.Area();
        const Footprint exit = dispenser.Exit(c_LongestDispensedBoat);
        const Footprint surroundings{area.at - 1, area.size + 2};
        if (Hits(surroundings, m_Taken) || Hits(exit, m_Taken) || Hits(area, m_DispenserLanes)) return false;
        if (Hits(exit, m_DispenserLanes) || !HasWayOut(area, dispenser.facing)) return false;

        // Two or three boats, and one more when this is the only dispenser.
        dispenser.boats.resize(m_Random.Range(2, 4) + (m_Recipe.elements.dispensers == 1));
        for (LevelFile::Boat& boat : dispenser.boats) {
            boat.length = m_Random.Range(LevelFile::c_ShortestBoat, c_LongestDispensedBoat + 1);
        }
        m_Level.dispensers.push_back(dispenser);
        m_Solids.push_back(area);
        m_Taken.push_back(area);
        // Later dispensers, barriers and keys stay off this lane. Boats may still lie in it, as
        // they can move away.
        m_DispenserLanes.push_back(LaneAhead(area, dispenser.facing, m_Level.size));
        return true;
    }

    /// A barrier lies along an edge, like a gate.
    bool TryBarrier() {
        const Facing inward = AnyFacing();
        // The barrier lies across the inward facing. It is not added to m_Solids, because its key
        // can remove it, so boats may be aimed through it.
        LevelFile::Barrier barrier{.alongX = StepOf(inward).x == 0,
                                   .sections = m_Random.Range(3, m_Level.size.x < 8 ? 4 : 5),
                                   .color = c_KeyColors.at(m_Level.barriers.size())};
        barrier.at = BackedToEdge({AnyPlace(barrier.Area().size, 1), barrier.Area().size}, inward);
        const Footprint area = barrier.Area();
        if (Hits({area.at - 1, area.size + 2}, m_Taken) || Hits(area, m_DispenserLanes)) return false;
        m_Level.barriers.push_back(barrier);
        m_Taken.push_back(area);
        return true;
    }

    bool TryKey() {
        const Footprint area{AnyPlace({1, 1}, 1)};
        if (Hits({area.at - 1, area.size + 2}, m_Taken) || Hits(area, m_DispenserLanes)) return false;
        // The first key takes the colour of the first barrier, and so on, so equal counts leave no
        // barrier without its key. A third of either would make at() throw.
        m_Level.keys.push_back({area.at, c_KeyColors.at(m_Level.keys.size())});
        m_Taken.push_back(area);
        return true;
    }

    bool ArrangeBoats() {
        Moorings moorings(m_Level.size);
        for (const Footprint& area : m_Taken) moorings.Remove(area);

        const auto costOf = [](const Critique& critique) { return critique.faults * c_FaultCost + critique.blemishes; };
        std::optional<Critique> current;
        std::vector<LevelFile::Boat> kept;
        const int changes = moorings.Count() * c_ChangesPerCell;
        for (int left = changes; left > 0; --left) {
            // A change that comes to nothing returns before it touches the boats, so there is
            // nothing to restore.
            if (!ChangeBoats()) continue;
            const std::optional<Critique> critique = Critique::Of(m_Level, m_Recipe, moorings);
            // A pair of twins changes the cost twice as much as one boat.
            const int tolerance = m_Random.Range(0, c_FirstTolerance * left / changes + 1) *
                                  (m_Recipe.symmetry == Symmetry::None ? 1 : 2);
            // The first board that can be cleared is kept whatever it costs. After that the bound
            // shrinks with the tries left: with 20,000 of 40,000 to go, a lone boat may worsen the
            // cost by up to 200, and in the last tries by 0.
            if (critique && (!current || costOf(*critique) <= costOf(*current) + tolerance)) {
                current = critique;
                kept = m_Level.boats;
            } else {
                m_Level.boats = kept;
            }
        }
        // The board kept last is judged, not the best one seen on the way. Blemishes may remain,
        // faults may not.
        return current && current->faults == 0;
    }

    /// Turns a boat round, or drops a new one and its twin on the board. False when nothing came of it.
    bool ChangeBoats() {
        // About one change in six turns a boat. Its twin stays as it is, so symmetry binds where
        // boats lie but not which way they point.
        if (!m_Level.boats.empty() && m_Random.Range(0, 6) == 0) {
            LevelFile::Boat& boat = m_Random.Pick(m_Level.boats);
            if (!HasWayOut(boat.Area(), Turned(boat.facing, 2))) return false;
            boat.facing = Turned(boat.facing, 2);
            return true;
        }
        LevelFile::Boat boat{.facing = AnyFacing(),
                             .length = m_Random.Range(LevelFile::c_ShortestBoat, LevelFile::c_LongestBoat + 1)};
        boat.at = AnyPlace(boat.Area().size);
        LevelFile::Boat twin = boat;
        twin.at = Twin(boat.Area()).at;
        // The twin points the same way or the opposite way, never across, so it fits the area that
        // Twin worked out.
        twin.facing = Turned(boat.facing, 2 * m_Random.Range(0, 2));

        // A boat that is its own twin, or whose twin would land on taken cells, goes down alone. A
        // twin that overlaps it or has no way out spoils the whole change.
        const bool hasTwin = m_Recipe.symmetry != Symmetry::None && twin.at != boat.at && !Hits(twin.Area(), m_Taken);
        if (hasTwin && (Overlap(boat.Area(), twin.Area()) || !HasWayOut(twin.Area(), twin.facing))) return false;
        if (Hits(boat.Area(), m_Taken) || !HasWayOut(boat.Area(), boat.facing)) return false;
        Drop(boat);
        if (hasTwin) Drop(twin);
        return true;
    }

    void Drop(const LevelFile::Boat& boat) {
        // Boats underneath make way for the new one, so a change can also leave fewer boats on the
        // board.
        std::erase_if(m_Level.boats, [area = boat.Area()](const auto& other) { return Overlap(other.Area(), area); });
        m_Level.boats.push_back(boat);
    }

    /// In reading order, from the top left.
    void NameBoats() {
        // y grows upwards, so the negated top edge puts the highest boat first: a top at 7 sorts
        // as -7, before -5.
        std::ranges::sort(m_Level.boats, {}, [](const LevelFile::Boat& boat) {
            return std::pair(-boat.at.y - boat.Area().size.y, boat.at.x);
        });
        int number = 0;
        for (LevelFile::Boat* boat : BoatsOf(m_Level)) boat->id = IdOf(number++);
    }

    /// Only a boat with another at its bow gets a cover. That one must move first, so nobody has to tap blind.
    bool CoverBoats() {
        // The model has already sent out the first boats of dispensers with a clear exit, so these
        // count as neighbours at a bow too.
        const BoardModel board(m_Level);
        std::vector<int> candidates;
        for (int boat = 0; boat < std::ssize(m_Level.boats); ++boat) {
            if (board.TouchesBoatAhead(boat)) candidates.push_back(boat);
        }
        if (std::ssize(candidates) < m_Recipe.elements.hidden) return false;
        Shuffle(candidates, m_Random);
        for (int i = 0; i < m_Recipe.elements.hidden; ++i) m_Level.boats[candidates[i]].hidden = true;
        return true;
    }

    const Recipe& m_Recipe;
    Random& m_Random;
    LevelFile m_Level;
    Areas m_Taken;   ///< No boat starts here.
    Areas m_Solids;  ///< No boat ever passes here.
    Areas m_DispenserLanes;
};

}  // namespace

std::optional<LevelFile> DealBoard(const Recipe& recipe, Random& random) { return BoardDealer(recipe, random).Deal(); }

std::vector<LevelFile::Boat*> BoatsOf(LevelFile& level) {
    std::vector<LevelFile::Boat*> boats;
    // The cast is allowed because the level itself is not const. The pointers go stale once boats
    // are added to or removed from the level.
    for (const LevelFile::Boat* boat : level.AllBoats()) boats.push_back(const_cast<LevelFile::Boat*>(boat));
    return boats;
}
