/*
 * Reads levels written as JSON and checks three outcomes: the parts of a good level arrive, a
 * faulty one is refused with a message naming file, element and reason, and damaged text is either
 * refused or starts in a world. One valid level, c_Level, feeds these tests. Most refusal cases
 * change a single piece of it, so its numbers and the order of its keys matter to them.
 */
#include "scenes/harbour/LevelFile.h"

#include <gmock/gmock.h>

#include "puzzle/board/GridManager.h"
#include "puzzle/quay/SlotsManager.h"
#include "scenes/harbour/LevelLoader.h"
#include "support/Damage.h"
#include "support/Matchers.h"
#include "support/TestWorld.h"

namespace {

// The colours balance, which the refusals rely on: 2 + 1 + 1 red passengers for a's 4 seats and 2
// + 1 + 1 blue for b's 4, since length 2 means 4 seats. The barrier covers (1, 6) and (2, 6), and
// the dispenser's boats come out on (5, 2) and (5, 3).
const std::string c_Level = R"({"size": [6, 7], "slots": {"open": 4, "rewarded": 2}, "locked": [[0, 6]],
 "boats": [
   {"id": "a", "at": [1, 0], "facing": "up", "length": 2, "color": "red", "passengers": ["blue", "blue", "red", "red"]},
   {"id": "b", "at": [0, 4], "facing": "right", "length": 2, "color": "blue", "hidden": true, "passengers": ["red", "blue"]}],
 "waiting": ["red"],
 "barriers": [{"at": [1, 6], "along": "x", "sections": 2, "color": "orange"}],
 "keys": [{"at": [3, 4], "color": "orange"}],
 "dispensers": [{"at": [5, 0], "facing": "up", "boats": [{"id": "c", "length": 2, "color": "colorless", "passengers": ["blue"]}]}],
 "tutorial": [{"tap": "b", "message": "Tap a boat", "delay": 0.6}],
 "solution": ["b", "a", "c"]})";

std::string Refusal(const std::string& text) {
    // Only a LevelFileError counts as a refusal; another exception escapes and fails the test.
    try {
        LevelFile::Parse(text, "7.json");
    } catch (const LevelFileError& refusal) {
        return refusal.what();
    }
    return "accepted";
}

TEST(LevelFile, ReadsEveryElement) {
    const LevelFile level = LevelFile::Parse(c_Level, "7.json");
    EXPECT_EQ(level.size, Int2(6, 7));
    EXPECT_EQ(level.rewardedSlots, 2);
    EXPECT_EQ(level.boats.at(1).Area().Cells(), (std::vector<Int2>{{0, 4}, {1, 4}}));
    EXPECT_TRUE(level.boats.at(1).hidden);
    EXPECT_EQ(level.barriers.at(0).Area().size, Int2(2, 1));
    EXPECT_EQ(level.dispensers.at(0).Exit(2).at, Int2(5, 2));
    EXPECT_EQ(level.BoatColors(), (std::vector{ItemColor::red, ItemColor::blue}));
    EXPECT_EQ(level.tutorial.at(0).delay, 0.6f);
    EXPECT_EQ(level.solution.size(), 3u);
}

TEST(LevelFile, ARefusalNamesTheFileTheElementAndTheReason) {
    struct Case {
        std::string_view from, to, message;
    };
    // Several cases go just past a limit: 7 open and 2 rewarded slots make 9 where 8 are allowed,
    // boat a at (1, 3) reaches b's cell (1, 4), and a dispenser at (5, 4) would need row 7 on a
    // board with rows 0 to 6.
    const Case cases[] = {
        {R"("size":)", "size:", "the level: it is not JSON"},
        {R"("slots")", R"("berths")", R"(the level: has no "slots")"},
        {"[6, 7]", "[6]", "size: must be a pair"},
        {"[6, 7]", "[13, 7]", "size: the board is larger than 12x14"},
        {"[6, 7]", "[6, 15]", "size: the board is larger than 12x14"},
        {R"("open": 4)", R"("open": 0)", "slots: there is no open slot"},
        {R"("open": 4)", R"("open": 7)", "slots: there are more than 8 slots"},
        {R"("length": 2)", R"("length": 5)", "boats[0].length: must be a whole number from 2 to 4"},
        {R"("id": "c")", R"("id": "a")", R"(boat "a": two boats have this id)"},
        {"[1, 0]", "[1, -1]", R"(boat "a": lies off the board)"},
        {"[1, 0]", "[1, 3]", R"(boat "b": lies on boat "a")"},
        {"[1, 0]", "[3, 3]", R"(boat "a": lies on keys[0])"},
        {"[1, 0]", "[5, 1]", R"(boat "a": lies on dispensers[0])"},
        {"[1, 6]", "[0, 6]", "barriers[0]: lies on locked[0]"},
        {"[3, 4]", "[5, 3]", "keys[0]: lies where the boats of dispensers[0] come out"},
        {"[5, 0]", "[5, 4]", "dispensers[0]: its boats would come out off the board"},
        {R"(["blue", "blue",)", R"(["blue", "blue", "blue",)", R"(boat "a": has 5 passengers for 4 seats)"},
        {R"(["red"])", R"(["colorless"])", R"(waiting[0]: unknown colour "colorless")"},
        {R"(["red"])", "[]", R"(colour "red": has 3 passengers, but its boats have 4 seats)"},
        {R"(["red"])", R"(["red", "pink"])", R"(colour "pink": has 1 passengers, but its boats have 0 seats)"},
        {R"("tap": "b")", R"("tap": "c")", R"(tutorial[0]: no boat on the board is "c")"},
    };
    for (const auto& [from, to, message] : cases) {
        std::string text = c_Level;
        // Replaces the first match only: the first "length": 2 belongs to boat a, hence boats[0]
        // in the message. Text added earlier in c_Level can move a change to another element.
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT(Refusal(text), testing::StartsWith("7.json: " + std::string(message)));
    }
    EXPECT_EQ(Refusal(R"({"size": [2, 2], "slots": {"open": 1}, "boats": []})"), "7.json: boats: there is no boat");
}

TEST(LevelFile, ADamagedFileIsRefusedOrStartsCleanly) {
    Random random(1);
    int started = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = Mutated(c_Level, random);
        if (Refusal(text) != "accepted") continue;
        SCOPED_TRACE(text);
        TestWorld world;
        // Parsed a second time because Refusal keeps only the message, not the level.
        world.Instantiate(Harbour::LevelTemplate("Level", LevelFile::Parse(text, "7.json")));
        GridManager::Instance()->Initialize();
        SlotsManager::Instance()->SetupRandomColors();
        world.RunFrames(2);
        ++started;
    }
    // Guards against a test that passes because nearly all the texts were refused.
    EXPECT_GT(started, 20);
}

}  // namespace
