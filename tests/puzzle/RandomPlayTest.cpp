/*
 * Plays seeded random levels to a win or a loss and compares the game with a separate account of
 * passengers and keys. One random stream builds the level and picks the moves, so a seed, a frame
 * rate and a burst length together name a game. Moves and departure events update the account.
 * Passengers are checked after every move, while the board and the quay are checked only once the
 * rig has settled.
 */
#include <cstdlib>
#include <unordered_map>

#include "PuzzleRig.h"
#include "RandomLevel.h"
#include "core/level/LevelObject.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerKey.h"
#include "puzzle/extras/ExtraPassengersRV.h"

namespace {

/// Plays one random level with random taps and power-ups, and keeps its own account of what must be true.
class RandomGame {
public:
    RandomGame(int seed, float frameTime) : m_Random(seed), m_Rig({.seed = static_cast<std::uint64_t>(seed)}) {
        const Int2 size{m_Random.Range(4, 9), m_Random.Range(5, 10)};
        m_Level = RandomLevel(m_Random, size, m_Random.Range(1, 9));
        m_Rig.m_StepTime = frameTime;
        m_Rig.levelNumber = seed % 3 == 0 ? 15 : 1;
        m_Rig.Load(m_Level);
        // The cell and colour are copied because they are still needed once the key itself is
        // gone.
        for (const auto& key : m_Rig.board->GetGridBlockerKeys()) m_Keys.push_back({key, key->m_Index, key->m_Color});
        Expect(Passengers(), 1);

        // The handlers capture this, so the game must stay where it was constructed while events
        // can fire.
        Container::OnContainerCompleted.Subscribe([this](Container& boat) { OnDeparture(boat); });
        GridManager::OnComplete.Subscribe([this] { EXPECT_TRUE(IsCleared()); });
        SlotsManager::OnFail.Subscribe([this] { m_HasFailed = true; });
    }

    /// True for a win.
    bool Play(int longestBurst) {
        while (m_Rig.wins == 0 && !testing::Test::HasFailure()) {
            for (int taps = m_Random.Range(1, longestBurst + 1); taps > 0; --taps) {
                Act();
                // The short run lets the next move start while earlier ones are still under way.
                // With a longest burst of 1, every move settles before the next.
                m_Rig.Run(m_Random.Range(0.f, 0.4f));
                CheckPassengers();
            }
            m_Rig.Settle();
            CheckPassengers();
            CheckBoardAtRest();
            CheckQuayAtRest();
            // Clears the flag so that each loss is answered once, by a new slot or by the end of
            // the game. It must come after CheckQuayAtRest, which still reads the flag.
            if (!std::exchange(m_HasFailed, false)) continue;
            if (m_Rig.quay->GetLockedSlotCount() == 0) return false;
            m_Rig.quay->UnlockSlot();
        }
        return true;
    }

private:
    struct Key {
        Ref<GridBlockerKey> key;
        Int2 cell;
        ItemColor color;
        std::vector<Ref<GridItem>> crossedBy;
        bool isInDoubt = false;  ///< A boat sank on its way there.
    };

    // One roll picks the move, and a branch whose condition fails passes it on: 0.11 with no
    // passengers on offer falls through to the boat picker. With no boat to tap, a roll that
    // neither uses the magnet nor claims the offer does nothing.
    void Act() {
        auto boats = m_Rig.board->GetGridItems();
        std::erase_if(boats, [](Ref<GridItem> boat) { return !boat->m_IsInteractable; });
        const float roll = m_Random.Unit();
        const Ref<Container> extraBoat = m_Rig.offers->m_Passengers->m_ExtraPassengersContainer;
        if (roll < 0.1f) {
            m_Rig.UseMagnet();
        } else if (roll < 0.12f && extraBoat && extraBoat->GetCount() > 0) {
            // These passengers join the account now, because from the claim on they are found
            // among the boats.
            Expect(extraBoat->GetItems(), 1);
            m_Rig.ClaimExtraBoat();
        } else if (!boats.empty() && roll < 0.27f) {
            GridItem& boat = *m_Random.Pick(boats);
            m_Rig.board->BoatPickerUsed(boat);
            // Carried off along its facing: the hull fires the keys in its lane.
            Cross(boat, boat.m_Index, boat.m_Index + boat.GetDirection(boat.GetFacing()) * 20);
        } else if (!boats.empty()) {
            Slide(*m_Random.Pick(boats));
        }
    }

    void Slide(GridItem& boat) {
        // Read before the move, which changes m_Index. A slide that returns true is taken to leave
        // the board, and 20 cells reach past the edge of any level built here: from (2, 3) along
        // +x the lane runs to (22, 3).
        const Int2 from = boat.m_Index;
        const Int2 to = m_Rig.Slide(boat) ? from + boat.GetDirection(boat.GetFacing()) * 20 : boat.m_Index;
        Cross(boat, from, to);
    }

    void Cross(GridItem& boat, Int2 from, Int2 to) {
        // The smaller corner plus distance and hull size covers the lane in either direction. A 2
        // by 1 boat going from (1, 3) to (4, 3), or back, sweeps 5 by 1 cells from (1, 3).
        const auto swept = CellsOf(glm::min(from, to), glm::abs(to - from) + boat.GetSize());
        for (Key& key : m_Keys) {
            if (std::ranges::count(swept, key.cell) > 0) key.crossedBy.push_back(boat);
        }
    }

    void OnDeparture(Container& boat) {
        for (const Ref<Item>& passenger : boat.m_Items) EXPECT_EQ(passenger->m_Color, boat.m_Color);
        EXPECT_EQ(std::ssize(boat.m_Items), boat.OnlyBringsPassengers() ? 0 : boat.GetLimit());
        // Balances the +1 from when they were entered, as Boats() no longer lists a completed
        // boat.
        Expect(boat.m_Items, -1);
        // Such a boat may have gone before or after it reached a key, so the keys in its lane can
        // no longer be judged either way.
        if (boat.m_Color != ItemColor::colorless || boat.m_IsReady) return;
        for (Key& key : m_Keys) key.isInDoubt |= std::ranges::count(key.crossedBy, boat.Object().Get<GridItem>()) > 0;
    }

    void Expect(const std::vector<Ref<Item>>& passengers, int change) {
        for (const Ref<Item>& passenger : passengers) m_Expected[passenger] += change;
        // Zero entries must go, since CheckPassengers compares whole maps and a departed passenger
        // has no entry on the other side.
        std::erase_if(m_Expected, [](const auto& entry) { return entry.second == 0; });
    }

    std::vector<Ref<Container>> Boats() const {
        // Inactive boats are included because their passengers count as well.
        auto boats = m_Rig.level->Object().GetAllInTree<Container>(Search::IncludeInactive);
        std::erase_if(boats, [](Ref<Container> boat) { return boat->IsCompleted(); });
        return boats;
    }

    bool IsCleared() const {
        // Also true when no boat is left at all.
        return std::ranges::all_of(Boats(),
                                   [](Ref<Container> boat) { return boat->m_Color == ItemColor::extraPassengers; });
    }

    /// As the boats and the queues list them.
    std::vector<Ref<Item>> Passengers() const {
        // Doubles are kept on purpose, so that a passenger listed in two places is counted twice.
        // The lambda also holds each list against the scene tree, so the two cannot drift apart
        // unnoticed.
        std::vector<Ref<Item>> all;
        const auto add = [&all](const std::vector<Ref<Item>>& listed, Ref<Transform> holder) {
            EXPECT_EQ(std::ssize(listed), holder->ChildCount());
            for (const Ref<Item>& passenger : listed) EXPECT_TRUE(passenger->Object().IsUnder(*holder));
            all.insert(all.end(), listed.begin(), listed.end());
        };
        for (const Ref<Container>& boat : Boats()) {
            // The ferry of the offer stows its passengers in its cabin.
            if (boat->m_Color != ItemColor::extraPassengers) {
                EXPECT_LE(boat->GetCount(), boat->GetLimit()) << "a boat holds more than its seats";
            }
            add(boat->GetItems(), boat->m_ItemsParent);
        }
        for (const Ref<Station>& queue : m_Rig.quay->m_ItemBoxes) add(queue->m_Items, queue->m_ItemsParent);
        return all;
    }

    void CheckPassengers() const {
        std::unordered_map<Ref<Item>, int> found;
        for (const Ref<Item>& passenger : Passengers()) ++found[passenger];
        // A lost passenger lacks an entry and a doubled one has 2 where 1 is expected, so either
        // makes the maps differ.
        EXPECT_TRUE(found == m_Expected) << "a passenger is lost or doubled";
    }

    void CheckBoardAtRest() const {
        const GridManager& board = *m_Rig.board;
        int boatCells = 0;
        for (const Ref<GridItem>& boat : board.GetGridItems()) {
            // A boat waiting for a slot adds nothing to boatCells, so the count below also
            // requires that it holds no cell.
            if (!boat->m_IsInteractable) {
                EXPECT_TRUE(m_Rig.quay->GetEmptySlots().empty()) << "only a boat that waits for a slot takes no tap";
                continue;
            }
            EXPECT_THAT(boat->Object().Position(), IsNear(boat->GetPivotPosition(boat->m_Index)));
            for (const Int2 cell : CellsOf(boat->m_Index, boat->GetSize())) {
                EXPECT_EQ(board.m_Grid[cell].m_GridItem, boat);
                EXPECT_EQ(board.m_Grid[cell].m_GridObject.Get(), boat.Get());
                ++boatCells;
            }
        }
        // The loop above proves that each boat has its cells; the total proves that no other cell
        // is taken. With boats of 2 and 3 cells, a sixth occupied cell would be a leftover.
        EXPECT_EQ(std::ranges::count_if(board.m_Grid.m_Cells, [](const GridCell& cell) { return !!cell.m_GridItem; }),
                  boatCells);
        for (const Ref<BoatDispenser>& dispenser : board.m_BoatDispensers) {
            // At rest, a dispenser with room for its next boat would mean that a launch was
            // missed.
            EXPECT_FALSE(board.IsCellsUnlockedAndEmpty(dispenser->GetNextBoatIndex(), dispenser->GetNextBoatSize()));
        }

        // A key must be there exactly as long as no boat has crossed its cell.
        for (const Key& key : m_Keys) EXPECT_TRUE(key.isInDoubt || key.crossedBy.empty() == !!key.key);
        // One used key opens every barrier of its colour, even if a second key of that colour
        // remains. A barrier without any matching key stands.
        const auto stands = [this](const LevelFile::Barrier& barrier) {
            return std::ranges::none_of(m_Keys, [&](const Key& key) { return !key.key && key.color == barrier.color; });
        };
        EXPECT_EQ(std::ssize(board.GetGridBlockers()), std::ranges::count_if(m_Level.barriers, stands));
    }

    void CheckQuayAtRest() const {
        SlotsManager& quay = *m_Rig.quay;
        for (const Ref<Container>& boat : quay.GetContainers()) {
            // A full boat should have left, and nobody of its colour may still queue while it has
            // a free seat.
            EXPECT_FALSE(boat->IsFull());
            EXPECT_TRUE(quay.GetBox(boat->m_Color).m_Items.empty());
            EXPECT_THAT(boat->Object().Forward(), IsNear(c_Forward));
            for (int i = 0; i < boat->GetCount(); ++i) {
                const Item& passenger = *boat->m_Items[i];
                // Seats fill from the last child backwards: with a limit of 4, passenger 0 sits on
                // child 3 and passenger 3 on child 0.
                const Transform& seat = boat->m_SlotsParent->Child(boat->GetLimit() - 1 - i);
                EXPECT_EQ(passenger.m_Color, boat->m_Color);
                EXPECT_THAT(passenger.Object().Position(), IsNear(seat.Position()));
                EXPECT_THAT(passenger.Object().Up(), IsNear(seat.Up()));
                EXPECT_TRUE(passenger.m_SittingModel->IsActiveInScene());
            }
        }
        for (const Ref<Station>& queue : quay.m_ItemBoxes) {
            for (int i = 0; i < std::ssize(queue->m_Items); ++i) {
                const Item& passenger = *queue->m_Items[i];
                EXPECT_THAT(passenger.Object().LocalPosition(), IsNear(queue->GetPositionByIndex(i)));
                EXPECT_TRUE(passenger.m_StandingModel->IsActiveInScene() && passenger.m_Shadow->IsActive());
            }
        }
        // Holds in both directions: no win with boats left, and no cleared board without a win.
        EXPECT_EQ(m_Rig.wins > 0, IsCleared());
        EXPECT_TRUE(m_HasFailed || !quay.GetEmptySlots().empty()) << "a blocked quay must fail";
        EXPECT_TRUE(!m_Rig.board->GetGridItems().empty() || IsCleared()) << "an empty board must end in a win";
    }

    Random m_Random;
    PuzzleRig m_Rig;
    LevelFile m_Level;
    std::vector<Key> m_Keys;
    // Net count for each passenger, 1 while it is in play.
    std::unordered_map<Ref<Item>, int> m_Expected;
    bool m_HasFailed = false;
};

/// Frames a second, and the most taps between two rests.
struct RandomPlay : testing::TestWithParam<std::tuple<int, int>> {};

// MOORFALL_RANDOM_GAMES=2000 makes a soak test of it.
TEST_P(RandomPlay, LosesNobodyAndEndsEveryClearedBoardInAWin) {
    const auto [framesPerSecond, longestBurst] = GetParam();
    const char* wanted = std::getenv("MOORFALL_RANDOM_GAMES");
    // Text that is no number gives 0 games, and the test then fails on the win count instead of
    // passing without a game.
    const int games = wanted ? std::atoi(wanted) : 12;
    int wins = 0;
    for (int game = 0; game < games && !HasFailure(); ++game) {
        // The four parameter pairs add 21, 45, 76 or 100 to a multiple of 1001, so no two games
        // share a seed.
        const int seed = game * 1000 + game + framesPerSecond + longestBurst;
        SCOPED_TRACE(fmt::format("seed {}", seed));
        wins += RandomGame(seed, 1.f / static_cast<float>(framesPerSecond)).Play(longestBurst);
    }
    RecordProperty("wins", wins);
    // Guards against games that mostly end early and so test little: 12 games need at least 4
    // wins.
    EXPECT_GT(wins, games / 4);
}

INSTANTIATE_TEST_SUITE_P(AtRestAndInBursts, RandomPlay,
                         testing::Combine(testing::Values(20, 75), testing::Values(1, 25)));

}  // namespace
