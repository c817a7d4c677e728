/*
 * Turns the JSON text of a level into a `LevelFile`. `Read` fetches the text and hands it to
 * `Parse`, which walks the nodes from the root and uses one small reader for each kind of element.
 * The readers check a value on its own, such as its range or spelling. Rules between elements wait
 * for `Validate`, which `Parse` calls once everything is read.
 */
#include <fmt/core.h>

#include "engine/storage/Resources.h"
#include "scenes/LevelNode.h"
#include "scenes/harbour/LevelFile.h"

namespace {

using Node = LevelNode;

// `low` is the least value allowed for both numbers: the board's size takes 1.
Int2 ReadPair(const Node& node, int low) {
    const auto numbers = node.List([low](const Node& number) { return number.Whole(low); });
    if (numbers.size() != 2) node.Refuse("must be a pair of numbers");
    return {numbers[0], numbers[1]};
}

// Negative coordinates pass here, so that the board check can refuse them by the name of the
// element that lies off the board.
Int2 ReadCell(const Node& node) { return ReadPair(node, -Node::c_LargestNumber); }

Facing ReadFacing(const Node& node) {
    for (const Facing facing : {Facing::Up, Facing::Right, Facing::Down, Facing::Left}) {
        if (node.Text() == NameOf(facing)) return facing;
    }
    node.Refuse(R"(must be "up", "right", "down" or "left")");
}

// Takes palette colours only; a caller that allows `colorless` must test for it first, as
// `ReadQueuedBoat` does.
ItemColor ReadColor(const Node& node) {
    const auto color = PaletteColorNamed(node.Text());
    if (!color) node.Refuse(fmt::format("unknown colour \"{}\"", node.Text()));
    return *color;
}

// Reads what the two kinds of boat have in common. The cell, facing and `hidden` keep their
// defaults unless `ReadBoat` goes on to set them.
LevelFile::Boat ReadQueuedBoat(const Node& node) {
    LevelFile::Boat boat;
    boat.id = node["id"].Text();
    if (boat.id.empty()) node["id"].Refuse("must not be empty");
    boat.length = node["length"].Whole(LevelFile::c_ShortestBoat, LevelFile::c_LongestBoat);
    // The word for `colorless` needs no assignment, since a new boat starts with that colour.
    if (node["color"].Text() != NameOf(ItemColor::colorless)) boat.color = ReadColor(node["color"]);
    boat.passengers = node.OptionalList("passengers", ReadColor);
    return boat;
}

LevelFile::Boat ReadBoat(const Node& node) {
    LevelFile::Boat boat = ReadQueuedBoat(node);
    boat.at = ReadCell(node["at"]);
    boat.facing = ReadFacing(node["facing"]);
    boat.hidden = node.Has("hidden") && node["hidden"].Flag();
    return boat;
}

LevelFile::Barrier ReadBarrier(const Node& node) {
    const std::string along = node["along"].Text();
    if (along != "x" && along != "y") node["along"].Refuse(R"(must be "x" or "y")");
    // The values follow the order of the members in `Barrier`. The number of sections has no upper
    // limit here; a barrier that is too long fails on the board.
    return {ReadCell(node["at"]), along == "x", node["sections"].Whole(1), ReadColor(node["color"])};
}

LevelFile::Key ReadKey(const Node& node) { return {ReadCell(node["at"]), ReadColor(node["color"])}; }

LevelFile::Dispenser ReadDispenser(const Node& node) {
    return {ReadCell(node["at"]), ReadFacing(node["facing"]), node["boats"].List(ReadQueuedBoat)};
}

}  // namespace

LevelFile LevelFile::Read(const std::filesystem::path& path) { return Parse(Resources::Read(path), path.string()); }

LevelFile LevelFile::Parse(std::string_view text, std::string_view fileName) {
    const Json json = Node::Parse(text, fileName);
    const Node root(json, fileName);

    LevelFile level;
    level.size = ReadPair(root["size"], 1);
    const Node slots = root["slots"];
    // Zero is let through so that `ValidateQuay` can refuse it with a reason of its own.
    level.openSlots = slots["open"].Whole(0);
    if (slots.Has("rewarded")) level.rewardedSlots = slots["rewarded"].Whole(0);
    level.boats = root["boats"].List(ReadBoat);
    level.locked = root.OptionalList("locked", ReadCell);
    level.waiting = root.OptionalList("waiting", ReadColor);
    level.barriers = root.OptionalList("barriers", ReadBarrier);
    level.keys = root.OptionalList("keys", ReadKey);
    level.dispensers = root.OptionalList("dispensers", ReadDispenser);
    level.tutorial = root.OptionalList("tutorial", &Node::Step);
    level.solution = root.OptionalList("solution", &Node::Text);
    // Has to come last, because it compares the lists with each other.
    level.Validate(fileName);
    return level;
}
