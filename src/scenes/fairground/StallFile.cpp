/*
 * Reads a shooter level from its text and refuses one that the stall can't hold. Parse goes
 * through the shelves first, and ReadShelf gathers the targets' ids in one set for the whole
 * level, which the tutorial's steps are then checked against. Each refusal is raised on the node
 * at fault. The loader relies on these checks and doesn't repeat them.
 */
#include "scenes/fairground/StallFile.h"

#include <cmath>
#include <set>

#include "scenes/LevelNode.h"
#include "scenes/fairground/StallLayout.h"

namespace Fairground {
namespace {

constexpr float c_SmallestSize = 0.6f;
constexpr float c_LargestSize = 1.1f;
constexpr float c_ShortestPeriod = 1;
constexpr float c_LongestPeriod = 60;
constexpr float c_Slack = 1e-4f;  // Lets a target touch the side, or its neighbour.

using Ids = std::set<std::string>;

TargetKind ReadKind(const LevelNode& node) {
    if (node.Text() == "disc") return TargetKind::Disc;
    if (node.Text() == "duck") return TargetKind::Duck;
    if (node.Text() == "can") return TargetKind::Can;
    // Refuse throws, so no kind has to be returned here.
    node.Refuse(R"(must be "disc", "duck" or "can")");
}

StallFile::Shelf ReadShelf(const LevelNode& shelfNode, Ids& ids) {
    StallFile::Shelf shelf;
    if (shelfNode.Has("slide")) shelf.slide = shelfNode["slide"].Real(-c_HalfWidth, c_HalfWidth);
    if (shelfNode.Has("period")) shelf.period = shelfNode["period"].Real(c_ShortestPeriod, c_LongestPeriod);

    // The right edge of the last target read, at first the left side of the opening. Targets must
    // therefore be listed from left to right.
    float takenUpTo = -c_HalfWidth;
    shelf.targets = shelfNode["targets"].List([&](const LevelNode& node) {
        StallFile::Target target;
        target.kind = ReadKind(node["kind"]);
        target.x = node["x"].Real(-c_HalfWidth, c_HalfWidth);
        if (node.Has("size")) target.size = node["size"].Real(c_SmallestSize, c_LargestSize);
        if (node.Has("id")) target.id = node["id"].Text();
        if (!target.id.empty() && !ids.insert(target.id).second) node["id"].Refuse("is used twice");

        // Half the target's width, less the slack. At size 1 this is 0.4999, so targets at x = 0
        // and x = 1 may touch, as the second begins at 0.5001.
        const float reach = c_TargetWidth * target.size / 2 - c_Slack;
        // The slide counts at its full length to both sides: at size 1 and a slide of 0.5, x may
        // go up to 1.75.
        if (std::abs(target.x) + reach + std::abs(shelf.slide) > c_HalfWidth) node.Refuse("reaches out of the stall");
        if (target.x - reach < takenUpTo) node.Refuse("must stand clear to the right of the target before it");
        takenUpTo = target.x + reach;
        return target;
    });
    return shelf;
}

}  // namespace

StallFile StallFile::Parse(std::string_view text, std::string_view fileName) {
    const Json json = LevelNode::Parse(text, fileName);
    const LevelNode root(json, fileName);

    StallFile level;
    Ids ids;
    level.shelves = root["shelves"].List([&](const LevelNode& node) { return ReadShelf(node, ids); });
    if (level.shelves.size() > std::size(c_ShelfHeights)) {
        root["shelves"].Refuse(fmt::format("the stall has only {}", std::size(c_ShelfHeights)));
    }
    // Also true when there are no shelves at all, so an empty list is refused here too.
    if (std::ranges::all_of(level.shelves, [](const Shelf& shelf) { return shelf.targets.empty(); })) {
        root["shelves"].Refuse("must hold a target");
    }
    level.tutorial = root.OptionalList("tutorial", [&](const LevelNode& node) {
        // Needs the ids of all shelves, so the tutorial must be read after them.
        if (!ids.contains(node["tap"].Text())) node["tap"].Refuse("names no target");
        return node.Step();
    });
    return level;
}

}  // namespace Fairground
