#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/Grid.h"
#include "puzzle/colors/ItemColor.h"
#include "scenes/LevelFileError.h"
#include "scenes/TutorialStep.h"

/// `Up` is +y, toward the quay. Each is a quarter turn clockwise from the one before.
enum class Facing { Up, Right, Down, Left };

/// One cell ahead.
Int2 StepOf(Facing facing);
std::string_view NameOf(Facing facing);

/// A rectangle of board cells.
struct Footprint {
    Int2 at{0, 0};  ///< The lowest x and y.
    Int2 size{1, 1};

    /// One cell wide and `length` long.
    static Footprint Along(Facing facing, Int2 at, int length);

    std::vector<Int2> Cells() const { return CellsOf(at, size); }
    Vec3 Centre() const { return CentreOf(at, size); }
};

/// A puzzle level as its file describes it.
struct LevelFile {
    static constexpr Int2 c_LargestBoard{12, 14};
    static constexpr int c_MostSlots = 8;
    static constexpr int c_ShortestBoat = 2;
    static constexpr int c_LongestBoat = 4;
    static constexpr int c_SeatsPerCell = 2;
    static constexpr int c_DispenserLength = 2;

    struct Boat {
        std::string id;
        Int2 at{0, 0};  ///< A dispenser's boat has no place or facing of its own.
        Facing facing = Facing::Up;
        int length = c_ShortestBoat;
        ItemColor color = ItemColor::colorless;
        bool hidden = false;
        std::vector<ItemColor> passengers;

        int Seats() const { return length * c_SeatsPerCell; }
        Footprint Area() const { return Footprint::Along(facing, at, length); }
    };

    struct Barrier {
        Int2 at{0, 0};
        bool alongX = true;
        int sections = 1;
        ItemColor color = ItemColor::red;

        Footprint Area() const { return Footprint::Along(alongX ? Facing::Right : Facing::Up, at, sections); }
    };

    struct Key {
        Int2 at{0, 0};
        ItemColor color = ItemColor::red;
    };

    struct Dispenser {
        Int2 at{0, 0};
        Facing facing = Facing::Up;
        std::vector<Boat> boats;  ///< First out first.

        Footprint Area() const { return Footprint::Along(facing, at, c_DispenserLength); }
        /// Where a boat of that length comes out.
        Footprint Exit(int length) const;
    };

    using TutorialStep = ::TutorialStep;

    Int2 size{0, 0};
    int openSlots = 0;
    int rewardedSlots = 0;
    std::vector<Int2> locked;
    std::vector<Boat> boats;
    std::vector<ItemColor> waiting;
    std::vector<Barrier> barriers;
    std::vector<Key> keys;
    std::vector<Dispenser> dispensers;
    std::vector<TutorialStep> tutorial;
    std::vector<std::string> solution;

    /// All three throw a `LevelFileError` for a level that is not valid. `fileName` only goes into its message.
    /// `path` is a resource path: "levels/001.json", or an absolute one.
    static LevelFile Read(const std::filesystem::path& path);
    static LevelFile Parse(std::string_view text, std::string_view fileName);
    /// The rules between elements. It takes each number to be in its own range, which `Parse` sees to.
    void Validate(std::string_view fileName) const;

    /// Those on the board, then those in dispensers.
    std::vector<const Boat*> AllBoats() const;
    /// The colours of those, each once and without `colorless`. Each gets a queue.
    std::vector<ItemColor> BoatColors() const;
};
