/*
 * Builds small levels as JSON text for the tests, each shaped to bring about one situation. `Boat`
 * and `Level` write the common parts, and whatever a level has besides is handed to `Level` as
 * ready-made JSON members.
 */
#include "modes/TestLevels.h"

#include <fmt/format.h>

namespace TestLevels {
namespace {

/// A full boat of length 2 that faces the quay from the bottom row.
std::string Boat(char id, int column, const char* color, const char* passengers) {
    return fmt::format(R"({{"id": "{0}", "at": [{1}, 0], "facing": "up", "length": 2, "color": "{2}",
                           "passengers": ["{3}", "{3}", "{3}", "{3}"]}})",
                       id, column, color, passengers);
}

std::string Level(int openSlots, int lockedSlots, const std::string& boats, const std::string& more = "") {
    // The comma goes in only with further members, as JSON allows none before a closing brace.
    return fmt::format(R"({{"size": [5, 6], "slots": {{"open": {}, "rewarded": {}}}, "boats": [{}]{}}})", openSlots,
                       lockedSlots, boats, more.empty() ? "" : "," + more);
}

}  // namespace

TestLevel OneBoat() { return {Level(2, 1, Boat('a', 2, "red", "red"))}; }

TestLevel Jam(int lockedSlots) {
    // Each boat carries passengers of the other's colour, and the one open slot can't take both
    // boats at once.
    return {Level(1, lockedSlots, Boat('a', 1, "red", "blue") + "," + Boat('b', 3, "blue", "red"))};
}

// The boat fills rows 0 and 1 of column 2, so the locked cell is the one right ahead of it.
TestLevel Trapped() { return {Level(2, 1, Boat('a', 2, "red", "red"), R"("locked": [[2, 2]])")}; }

TestLevel Elements() {
    // The colours form a ring: red carries blue, blue green, green yellow and yellow red. The key
    // lies in the column of `a`, and the barrier of the same colour starts in that of `b`.
    return {Level(3, 1, Boat('a', 0, "red", "blue") + "," + Boat('b', 2, "blue", "green"), R"(
        "keys": [{"at": [0, 3], "color": "orange"}],
        "barriers": [{"at": [2, 4], "along": "x", "sections": 2, "color": "orange"}],
        "dispensers": [{"at": [4, 0], "facing": "up", "boats": [
            {"id": "c", "length": 2, "color": "green", "passengers": ["yellow", "yellow", "yellow", "yellow"]},
            {"id": "d", "length": 2, "color": "yellow", "passengers": ["red", "red", "red", "red"]}]}])")};
}

TestLevel Tutorial() {
    const std::string boats =
        Boat('a', 0, "red", "red") + "," + Boat('b', 2, "blue", "blue") + "," + Boat('c', 4, "green", "green");
    return {.json = Level(3, 0, boats, R"("tutorial": [{"tap": "a", "message": "First", "delay": 1},
                                                       {"tap": "b", "message": "Second", "delay": 1}])"),
            .isTutorial = true};
}

// The level has one boat, so the tap of the first step is enough to win, while the second step
// still waits out its delay of 8.
TestLevel TutorialBeyondTheWin() {
    return {
        .json = Level(2, 1, Boat('a', 2, "red", "red"), R"("tutorial": [{"tap": "a", "message": "First", "delay": 1},
                                                                     {"tap": "a", "message": "Late", "delay": 8}])"),
        .isTutorial = true};
}

TestLevel AsBoss(TestLevel level) {
    level.isBoss = true;
    return level;
}

}  // namespace TestLevels
