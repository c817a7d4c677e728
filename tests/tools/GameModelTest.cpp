/*
 * Plays random taps on the GameModel and on the running game side by side and compares the two
 * after each tap. Shipped levels are first roughened, then written to a temporary folder with a
 * table of their own, from which the driver loads them. Both states are turned into a Picture, a
 * set of text lines, so the game's view and the model need no common type. The seed comes from the
 * level and the round, so a failure can be played again.
 */
#include "levels/GameModel.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/storage/Files.h"
#include "levels/BoardDealer.h"
#include "levels/LevelText.h"
#include "levels/Shuffle.h"
#include "tools/ShippedLevels.h"

namespace {

/// A shipped board with what the dealer avoids: passengers mixed one by one, covers anywhere, and a quay long enough
/// for several boats of one colour.
LevelFile Roughened(LevelFile level, Random& random) {
    // Passengers are pooled, shuffled and dealt back into the same seats, so each boat keeps its
    // load and the total of each colour stays as it was. This relies on AllBoats and BoatsOf
    // giving the same boats.
    std::vector<ItemColor> passengers;
    for (const LevelFile::Boat* boat : level.AllBoats()) {
        passengers.insert(passengers.end(), boat->passengers.begin(), boat->passengers.end());
    }
    Shuffle(passengers, random);
    auto next = passengers.begin();
    for (LevelFile::Boat* boat : BoatsOf(level)) {
        for (ItemColor& passenger : boat->passengers) passenger = *next++;
    }
    for (LevelFile::Boat& boat : level.boats) boat.hidden = random.Range(0, 3) == 0;
    level.openSlots = random.Range(4, LevelFile::c_MostSlots + 1);
    // PictureOf walks only the open slots of the model but all slots of the game's view, so there
    // must be no rewarded ones.
    level.rewardedSlots = 0;
    return level;
}

/// One line for each boat, taken slot and queue, so that a difference is easy to find.
using Picture = std::set<std::string>;

// Both PictureOf overloads build their lines with these helpers, so equal states give equal text.
std::string BoatLine(std::string_view id, Int2 at, bool isCovered) {
    return fmt::format("{} at {},{}{}", id, at.x, at.y, isCovered ? " covered" : "");
}
std::string SlotLine(int slot, std::string_view color, int aboard) {
    return fmt::format("slot {}: {} with {}", slot, color, aboard);
}
std::string QueueLine(std::string_view color, int length) { return fmt::format("{} {} wait", length, color); }
std::string ElementsLine(int keys, int barriers) { return fmt::format("{} keys, {} barriers", keys, barriers); }

Picture PictureOf(const GameView& view) {
    Picture picture{ElementsLine(view.keys, view.barriers)};
    for (const GameView::Boat& boat : view.board) picture.insert(BoatLine(boat.id, boat.at, boat.isHidden));
    for (int slot = 0; slot < std::ssize(view.slots); ++slot) {
        if (const auto& boat = view.slots[slot].boat)
            picture.insert(SlotLine(slot, boat->color, boat->passengers.size()));
    }
    // An empty queue gets a line too, as it does on the model's side.
    for (const auto& [color, length] : view.queues) picture.insert(QueueLine(color, length));
    return picture;
}

// The model numbers its boats in the order of AllBoats, which is how an index is turned into an
// id. Its colours are translated through `shown`, and at() throws for a colour that is not in
// there.
Picture PictureOf(const GameModel& model, const LevelFile& level, const std::map<ItemColor, std::string>& shown) {
    const BoardModel& board = model.Board();
    Picture picture{ElementsLine(board.KeysLeft(), board.BarriersLeft())};
    const auto boats = level.AllBoats();
    for (int boat = 0; boat < board.BoatCount(); ++boat) {
        if (board.IsOnBoard(boat)) picture.insert(BoatLine(boats[boat]->id, board.At(boat), board.IsCovered(boat)));
    }
    for (int slot = 0; slot < level.openSlots; ++slot) {
        const QuayModel::Berth& berth = model.Quay().Slot(slot);
        if (berth.IsTaken()) picture.insert(SlotLine(slot, shown.at(berth.color), berth.aboard));
    }
    for (const ItemColor color : level.BoatColors())
        picture.insert(QueueLine(shown.at(color), model.Quay().Queue(color)));
    return picture;
}

// Learns which colour name the game shows for each colour of the level. It must run before the
// first tap, while all of level.boats are still on the board, because the result of find is used
// unchecked.
std::map<ItemColor, std::string> ShownColors(const LevelFile& level, const GameView& view) {
    std::map<ItemColor, std::string> shown;
    for (const LevelFile::Boat& boat : level.boats) {
        shown[boat.color] = std::ranges::find(view.board, boat.id, &GameView::Boat::id)->color;
    }
    return shown;
}

/// Mostly one that can move, but any on the board will do. None when nothing can move.
std::optional<int> AnyTap(const BoardModel& board, Random& random) {
    std::vector<int> all, movers;
    for (int boat = 0; boat < board.BoatCount(); ++boat) {
        if (!board.IsOnBoard(boat)) continue;
        all.push_back(boat);
        if (board.MoveOf(boat) != BoardModel::Move::Bump) movers.push_back(boat);
    }
    if (movers.empty()) return std::nullopt;
    // The full list is used now and then so that taps on blocked boats are compared as well. With
    // no movers the function has already returned, or the caller's loop could tap blocked boats
    // for ever.
    return random.Pick(random.Range(0, 8) == 0 ? all : movers);
}

class ModelOfLevel : public testing::TestWithParam<int> {};

TEST_P(ModelOfLevel, AgreesWithTheGameAfterEveryRandomTap) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Level 14 gets the seeds 14000, 14001 and 14002, so no two games share one.
        Random random(GetParam() * 1000 + round);
        const LevelFile level = Roughened(ShippedLevel(GetParam()), random);
        // Declared before the driver, so the files are still there when the driver is destroyed.
        const TemporaryFolder folder;
        Files::WriteDurably(folder.Path() / "level.json", LevelText(level));
        Files::WriteDurably(folder.Path() / "table.json",
                            R"({"chapters": [{"levels": [{"file": "level.json", "reward": 1}]}]})");
        Driver game(
            {.scene = {.levelTable = folder.Path() / "table.json"}, .framesPerSecond = c_FramesPerSecondOfLongGames});
        GetToTheBoard(game);

        const auto shown = ShownColors(level, game.State());
        GameModel model(level);
        while (!model.IsLost()) {
            const std::optional<int> boat = AnyTap(model.Board(), random);
            if (!boat) break;
            // The reference stays valid although the vector is a temporary, because the vector
            // holds pointers to boats owned by `level`.
            const std::string& id = level.AllBoats()[*boat]->id;
            model.Tap(*boat);
            game.TapBoat(id);
            // The model answers a tap at once, while the game has to come to rest before its state
            // can be compared.
            game.Settle();
            ASSERT_EQ(PictureOf(game.State()), PictureOf(model, level, shown)) << "after a tap on " << id;
        }
        game.Wait(3);
        // The loop can also end with boats left, none able to move and no loss; the game then
        // stays in "Started".
        EXPECT_EQ(game.State().state, model.IsWon() ? "Win" : model.IsLost() ? "Fail" : "Started");
    }
}

// Between them: knots, rocks, waiting passengers, colourless boats, keys and dispensers.
INSTANTIATE_TEST_SUITE_P(Shipped, ModelOfLevel, testing::Values(14, 16, 24, 37, 57, 100),
                         testing::PrintToStringParamName());

}  // namespace
