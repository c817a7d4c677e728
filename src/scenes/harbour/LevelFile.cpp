/*
 * Checks that the elements of a parsed level agree with each other, and works out the steps, names
 * and cells that the checks share. `Validate` runs five checks in turn, and the first broken rule
 * ends it with a `LevelFileError` that gives the file, the element and the reason. The board check
 * lays the elements one by one on a `BoardPlan`, which lives only as long as that check.
 * `AllBoats` joins the boats on the board with those in dispensers, so ids, seats and colours are
 * judged over both.
 */
#include "scenes/harbour/LevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace {

/// Remembers what lies on each cell, and refuses what does not fit.
class BoardPlan {
public:
    // Cells are stored row by row, and an empty string marks a free one. The file name is only
    // viewed, so its text must outlive the plan.
    BoardPlan(Int2 size, std::string_view fileName) : m_Size(size), m_FileName(fileName), m_Cells(size.x * size.y) {}

    void Place(const Footprint& area, const std::string& element) {
        for (const Int2 cell : area.Cells()) {
            // The bounds come first because a cell off the board can still give a valid index: on
            // a board 6 wide, (-1, 1) gives 5, which is cell (5, 0).
            if (!Contains(cell)) throw LevelFileError(m_FileName, element, "lies off the board");
            if (!At(cell).empty()) throw LevelFileError(m_FileName, element, "lies on " + At(cell));
            At(cell) = element;
        }
    }

    // Only looks and marks nothing, so exits may overlap each other.
    void RequireClearExit(const Footprint& exit, const std::string& dispenser) {
        for (const Int2 cell : exit.Cells()) {
            if (!Contains(cell)) throw LevelFileError(m_FileName, dispenser, "its boats would come out off the board");
            if (!At(cell).empty()) {
                throw LevelFileError(m_FileName, At(cell),
                                     fmt::format("lies where the boats of {} come out", dispenser));
            }
        }
    }

private:
    bool Contains(Int2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < m_Size.x && cell.y < m_Size.y; }
    std::string& At(Int2 cell) { return m_Cells[cell.x + cell.y * m_Size.x]; }

    Int2 m_Size;
    std::string_view m_FileName;
    std::vector<std::string> m_Cells;
};

std::string Element(std::string_view list, std::size_t index) { return fmt::format("{}[{}]", list, index); }
std::string Element(const LevelFile::Boat& boat) { return fmt::format("boat \"{}\"", boat.id); }

void ValidateQuay(const LevelFile& level, std::string_view fileName) {
    if (level.openSlots < 1) throw LevelFileError(fileName, "slots", "there is no open slot");
    // Both kinds share the limit of 8: 6 open and 3 rewarded make 9, which is refused.
    if (level.openSlots + level.rewardedSlots > LevelFile::c_MostSlots) {
        throw LevelFileError(fileName, "slots", fmt::format("there are more than {} slots", LevelFile::c_MostSlots));
    }
}

void ValidateBoats(const LevelFile& level, std::string_view fileName) {
    std::set<std::string_view> ids;
    for (const LevelFile::Boat* boat : level.AllBoats()) {
        if (!ids.insert(boat->id).second) throw LevelFileError(fileName, Element(*boat), "two boats have this id");
        // Fewer passengers than seats is allowed here; `ValidateColors` settles the balance with
        // those who wait. A boat of length 3 takes up to 6.
        if (std::ssize(boat->passengers) > boat->Seats()) {
            throw LevelFileError(fileName, Element(*boat),
                                 fmt::format("has {} passengers for {} seats", boat->passengers.size(), boat->Seats()));
        }
    }
    if (ids.empty()) throw LevelFileError(fileName, "boats", "there is no boat");
}

void ValidateBoard(const LevelFile& level, std::string_view fileName) {
    constexpr Int2 largest = LevelFile::c_LargestBoard;
    // Tested before the plan is made, since the plan holds a string for each cell.
    if (level.size.x > largest.x || level.size.y > largest.y) {
        throw LevelFileError(fileName, "size", fmt::format("the board is larger than {}x{}", largest.x, largest.y));
    }
    BoardPlan plan(level.size, fileName);
    for (std::size_t i = 0; i < level.locked.size(); ++i) plan.Place({level.locked[i]}, Element("locked", i));
    for (std::size_t i = 0; i < level.keys.size(); ++i) plan.Place({level.keys[i].at}, Element("keys", i));
    for (std::size_t i = 0; i < level.barriers.size(); ++i)
        plan.Place(level.barriers[i].Area(), Element("barriers", i));
    for (std::size_t i = 0; i < level.dispensers.size(); ++i) {
        plan.Place(level.dispensers[i].Area(), Element("dispensers", i));
    }
    // Boats come last because they alone may stand in a dispenser's way.
    for (std::size_t i = 0; i < level.dispensers.size(); ++i) {
        for (const LevelFile::Boat& boat : level.dispensers[i].boats) {
            // Each queued boat is tested with its own length, as a longer one needs more free
            // cells.
            plan.RequireClearExit(level.dispensers[i].Exit(boat.length), Element("dispensers", i));
        }
    }
    for (const LevelFile::Boat& boat : level.boats) plan.Place(boat.Area(), Element(boat));
}

void ValidateColors(const LevelFile& level, std::string_view fileName) {
    const auto boats = level.AllBoats();
    for (const ItemColor color : c_ItemPalette) {
        auto passengers = std::ranges::count(level.waiting, color);
        int seats = 0;
        for (const LevelFile::Boat* boat : boats) {
            passengers += std::ranges::count(boat->passengers, color);
            if (boat->color == color) seats += boat->Seats();
        }
        // Each colour must come out even. Red boats of length 2 and 3 have 4 + 6 = 10 seats, so
        // the red passengers waiting and aboard, in boats of whatever colour, must number 10.
        if (passengers != seats) {
            throw LevelFileError(fileName, fmt::format("colour \"{}\"", NameOf(color)),
                                 fmt::format("has {} passengers, but its boats have {} seats", passengers, seats));
        }
    }
}

void ValidateTutorial(const LevelFile& level, std::string_view fileName) {
    for (std::size_t i = 0; i < level.tutorial.size(); ++i) {
        const std::string& id = level.tutorial[i].tap;
        // A boat in a dispenser is refused as well, because the loader finds the target by its
        // place in `level.boats`.
        if (std::ranges::find(level.boats, id, &LevelFile::Boat::id) == level.boats.end()) {
            throw LevelFileError(fileName, Element("tutorial", i), fmt::format("no boat on the board is \"{}\"", id));
        }
    }
}

}  // namespace

Int2 StepOf(Facing facing) {
    // The order must follow `Facing`, whose value is the index. The same holds for the names in
    // `NameOf`, which are also the words a level file uses.
    constexpr std::array steps{Int2(0, 1), Int2(1, 0), Int2(0, -1), Int2(-1, 0)};
    return steps.at(static_cast<std::size_t>(facing));
}

std::string_view NameOf(Facing facing) {
    constexpr std::array names{"up", "right", "down", "left"};
    return names.at(static_cast<std::size_t>(facing));
}

Footprint Footprint::Along(Facing facing, Int2 at, int length) {
    // `at` stays the lowest corner, so opposite facings cover the same cells: length 3 at (2, 5)
    // covers (2, 5) to (2, 7) for both `Up` and `Down`.
    return {at, StepOf(facing).x == 0 ? Int2(1, length) : Int2(length, 1)};
}

Footprint LevelFile::Dispenser::Exit(int length) const {
    const Int2 step = StepOf(facing);
    // Toward higher cells the exit starts past the dispenser, toward lower ones it starts a boat's
    // length before it. For a dispenser at (3, 4) and length 3, `Up` gives (3, 6) to (3, 8) and
    // `Down` gives (3, 1) to (3, 3).
    return Footprint::Along(facing, at + step * (step.x + step.y > 0 ? c_DispenserLength : length), length);
}

void LevelFile::Validate(std::string_view fileName) const {
    ValidateQuay(*this, fileName);
    // Runs before the board check, whose messages name boats by id and need those ids to be
    // unique.
    ValidateBoats(*this, fileName);
    ValidateBoard(*this, fileName);
    ValidateColors(*this, fileName);
    ValidateTutorial(*this, fileName);
}

std::vector<const LevelFile::Boat*> LevelFile::AllBoats() const {
    std::vector<const Boat*> all;
    // The pointers lead into this level's own lists, so they hold only while it lives and those
    // lists do not change.
    for (const Boat& boat : boats) all.push_back(&boat);
    for (const Dispenser& dispenser : dispensers) {
        for (const Boat& boat : dispenser.boats) all.push_back(&boat);
    }
    return all;
}

std::vector<ItemColor> LevelFile::BoatColors() const {
    std::vector<ItemColor> colors;
    for (const Boat* boat : AllBoats()) {
        // Colours keep the order in which `AllBoats` first meets them.
        const bool isNew = std::ranges::find(colors, boat->color) == colors.end();
        if (isNew && boat->color != ItemColor::colorless) colors.push_back(boat->color);
    }
    return colors;
}
