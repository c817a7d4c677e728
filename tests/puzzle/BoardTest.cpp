/*
 * Checks the rules of the board: how a footprint turns with its facing, which cells are free,
 * where a slide ends, and what it uncovers, sounds and hands on. The grid changes as soon as a
 * slide is ordered while the boat itself takes its time, so cells are read straight after a call,
 * and positions after `Settle` or a timed `Run`. `GridItem::OnComplete` belongs to the class and
 * not to one boat: it passes on a boat that has left, and a test may count its calls or clear it
 * to keep the boat where its slide ended.
 */
#include <map>

#include "PuzzleRig.h"
#include "core/camera/CameraController.h"
#include "core/level/LevelObject.h"
#include "engine/graphics/Camera.h"
#include "puzzle/MoorfallInput.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/HiddenItemBox.h"
#include "puzzle/board/VehicleAnimations.h"
#include "scenes/models/Hull.h"

namespace {

using enum Facing;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

TEST(BoardObjects, TurnTheirFootprintWithTheirFacing) {
    struct Piece : GridObject {};
    TestWorld world;
    Piece& piece = world.Make<Piece>();
    piece.m_Size = {1, 3};
    struct Case {
        Vec2 facing;
        bool isVertical, isFacingForward;
        Int2 size;
        Vec3 pivot;  ///< Anchored at (2, 4).
    };
    // A piece of 1 by 3 anchored at (2, 4) covers rows 4 to 6 when upright, so its pivot is in row
    // 5; on its side it covers columns 2 to 4, with the pivot in column 3. The greater part of the
    // facing decides, so (0.6, -0.8) is upright, and an exact diagonal counts as sideways.
    const Case cases[] = {
        {{0, 1}, true, true, {1, 3}, {2, 0, 5}},         {{0, -1}, true, false, {1, 3}, {2, 0, 5}},
        {{1, 0}, false, true, {3, 1}, {3, 0, 4}},        {{-1, 0}, false, false, {3, 1}, {3, 0, 4}},
        {{1, 1}, false, true, {3, 1}, {3, 0, 4}},        {{-1, 1}, false, false, {3, 1}, {3, 0, 4}},
        {{0.6f, -0.8f}, true, false, {1, 3}, {2, 0, 5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.facing));
        piece.Object().SetRotation(LookRotation(Vec3(test.facing.x, 0, test.facing.y)));
        EXPECT_EQ(piece.IsVertical(), test.isVertical);
        EXPECT_EQ(piece.IsFacingForward(), test.isFacingForward);
        EXPECT_EQ(piece.GetSize(), test.size);
        EXPECT_EQ(piece.GetRawSize(), Int2(1, 3));
        EXPECT_THAT(piece.GetPivotPosition({2, 4}), IsNear(test.pivot));
        // The answer is one step along the piece's own axis even for a slanting direction: (1, 1)
        // gives (1, 0).
        const Int2 along = test.isVertical ? Int2(0, 1) : Int2(1, 0);
        EXPECT_EQ(piece.GetDirection(test.facing), along * (test.isFacingForward ? 1 : -1));
        EXPECT_EQ(piece.GetDirection({0, 0}), Int2(0, 0));
    }
    // The height is ignored. Of two cells equally near the even one is taken, so 0.5 goes to 0 and
    // 1.5 to 2.
    EXPECT_EQ(GridObject::ToIndex({0.5f, 7, 1.5f}), Int2(0, 2)) << "halves go to the even cell";
    EXPECT_EQ(GridObject::ToIndex({-2.5f, 0, 2.6f}), Int2(-2, 3));
}

TEST(BoardCells, AreFreeUnlessLockedOrHeldByABlocker) {
    LevelFile level = MakeLevel({MakeBoat('a', {0, 0}, Up)});
    level.locked = {{5, 5}};
    level.keys = {{{3, 3}, ItemColor::orange}};
    level.barriers = {{{6, 0}, true, 2, ItemColor::orange}};
    PuzzleRig rig(level);
    const GridManager& board = *rig.board;
    Ref<GridObstacle> obstacle;
    const auto isFree = [&](Int2 cell) { return board.IsCellUnlockedAndEmpty(cell, obstacle); };

    // The boat holds (0, 1) with its second cell and the barrier holds (7, 0) with its second
    // section. A key leaves its cell free, and a cell outside the board is never free.
    const std::pair<Int2, bool> cells[] = {{{0, 1}, false}, {{0, 2}, true},   {{3, 3}, true},  {{5, 5}, false},
                                           {{7, 0}, false}, {{-1, 0}, false}, {{8, 0}, false}, {{0, 8}, false}};
    for (const auto& [cell, free] : cells) EXPECT_EQ(isFree(cell), free) << testing::PrintToString(cell);

    // From a cell, a step and a length.
    const std::tuple<Int2, Int2, int, bool, bool> rows[] = {
        {{0, 2}, {0, 1}, 6, true, true}, {{0, 2}, {0, 1}, 7, false, false}, {{1, 0}, {1, 0}, 6, true, false},
        {{9, 9}, {1, 0}, 0, true, true}, {{4, 3}, {-1, 0}, 3, true, true},  {{5, 4}, {0, 1}, 2, true, false},
    };
    // Valid means only that the cells are on the board; free asks for no rock, boat or barrier as
    // well. Six cells up from row 2 end at row 7, the last one, and a seventh is outside. A length
    // of 0 asks about no cell, so it passes even from (9, 9).
    for (const auto& [from, step, length, valid, free] : rows) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(from, step, length)));
        EXPECT_EQ(board.IsCellsValid(from, step, length), valid);
        EXPECT_EQ(board.IsCellsUnlockedAndEmpty(from, step, length, obstacle), free);
    }
    // The second argument is a size: 3 by 2 from (2, 2) takes in the key at (3, 3) and passes,
    // while 4 by 4 reaches the rock at (5, 5).
    EXPECT_TRUE(board.IsCellsUnlockedAndEmpty({2, 2}, {3, 2}));
    EXPECT_FALSE(board.IsCellsUnlockedAndEmpty({2, 2}, {4, 4}));

    // The barrier is destroyed directly, not by darts, so the cell has to notice by itself that
    // what held it is gone.
    rig.board->GetGridBlockers().at(0)->Object().Destroy();
    rig.RunFrames();
    EXPECT_TRUE(isFree({7, 0})) << "the mark of a barrier that is gone";
}

TEST(SlideRule, ABoatStopsBeforeWhatIsInItsWayOrLeaves) {
    struct Case {
        const char* name;
        LevelFile::Boat boat;
        std::vector<Int2> locked;
        float drag;
        bool leaves;
        Int2 endsAt;
    };
    // Each end is the last index on the board, plus 10 cells beyond for a boat that leaves. Two
    // long and going up, the last index of 6 rows is 4, so it ends at 14; four long and going
    // right it is 2, so 12. Pulled backwards from row 3, the boat stops at row 0, since it may not
    // leave that way.
    const Case cases[] = {
        {"stops short", MakeBoat('a', {2, 1}, Up), {{2, 5}}, 1, false, {2, 3}},
        {"cannot move", MakeBoat('a', {2, 1}, Up), {{2, 3}}, 1, false, {2, 1}},
        {"leaves at the top", MakeBoat('a', {2, 1}, Up), {{1, 4}, {3, 4}}, 1, true, {2, 14}},
        {"leaves at the bottom", MakeBoat('a', {2, 2}, Down, 3), {{2, 5}}, 1, true, {2, -10}},
        {"leaves from the edge", MakeBoat('a', {2, 0}, Right, 4), {}, 1, true, {12, 0}},
        {"stops going left", MakeBoat('a', {3, 2}, Left, 3), {{0, 2}}, 1, false, {1, 2}},
        {"may not back out", MakeBoat('a', {2, 3}, Up), {}, -1, false, {2, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PuzzleRig rig({.size = {6, 6}, .openSlots = 1, .locked = test.locked, .boats = {test.boat}});
        rig.board->m_OffGridMoveDistance = 10;
        rig.board->m_AllowExitBackward = false;
        // With nobody listening, the quay does not take over a boat that has left, and its
        // position stays where the slide put it.
        GridItem::OnComplete.Clear();
        GridItem& boat = *rig.Boat('a');

        EXPECT_EQ(rig.board->DragItem(boat, boat.GetFacing() * test.drag), test.leaves);
        // A boat that could not move at all does not count as a move.
        EXPECT_EQ(rig.boardMoves, test.endsAt != test.boat.at ? 1 : 0);
        const auto cells = CellsOf(test.endsAt, boat.GetSize());
        for (const Int2 cell : CellsOf({0, 0}, {6, 6})) {
            // Checked before any time has run: the start cells are already given up and the end
            // cells taken. A boat that leaves ends outside, so no cell may hold it.
            EXPECT_EQ(rig.board->m_Grid[cell].m_GridItem == Ref(boat), std::ranges::count(cells, cell) == 1);
        }
        // This holds for the boat that cannot move too: it takes no second tap until its bump is
        // over.
        EXPECT_FALSE(boat.m_IsInteractable);
        rig.Settle();
        EXPECT_THAT(boat.Object().Position(), IsNear(CentreOf(test.endsAt, boat.GetSize())));
        EXPECT_EQ(boat.m_IsInteractable, !test.leaves);
    }
}

TEST(SlideRule, ABoatWaitingForABerthLiesClearOfTheBoardAndShortOfTheJetties) {
    // 'a', four long, takes the only berth and stays; then 'b' leaves and waits beyond the edge that it left by.
    for (const Facing facing : {Up, Down, Left, Right}) {
        for (int length = 2; length <= 4; ++length) {
            SCOPED_TRACE(fmt::format("{} long, facing {}", length, static_cast<int>(facing)));
            // Even at length 4 the second boat fits, on cells 1 to 4 of its lane, and it is clear
            // of column 0, where 'a' starts.
            const bool isVertical = facing == Up || facing == Down;
            PuzzleRig rig({.size = {6, 6},
                           .openSlots = 1,
                           .boats = {MakeBoat('a', {0, 0}, Up, 4),
                                     MakeBoat('b', isVertical ? Int2(2, 1) : Int2(1, 4), facing, length)}});
            rig.Slide('a');
            rig.Run(2);
            rig.Slide('b');
            rig.Run(2);
            ASSERT_FALSE(rig.quay->m_Slots[0]->m_ParkedBus == Ref(rig.Hold('b')));

            const SceneObject& boat = rig.Boat('b')->Object();
            // Adding the absolute half length and half width gives the half size of the box around
            // the boat, whichever of the four ways it faces.
            const Vec3 half =
                glm::abs(boat.Forward()) * (length / 2.f) + glm::abs(boat.Right()) * Models::Hull::c_HalfWidth;
            // The box is made a thousandth smaller, so a boat that just touches an edge still
            // counts as clear.
            const Vec3 low = boat.Position() - half + 1e-3f, high = boat.Position() + half - 1e-3f;
            // Cells are centred on whole numbers, so a board of six reaches from -0.5 to 5.5.
            // Being past one edge is enough.
            EXPECT_TRUE(high.x < -0.5f || low.x > 5.5f || high.z < -0.5f || low.z > 5.5f)
                << "over the board from " << testing::PrintToString(low) << " to " << testing::PrintToString(high);
            const Vec3 parked = rig.Boat('a')->Object().Position();
            // The 2 is half the length of 'a', so this compares with the near end of the parked
            // boat and not with its centre.
            EXPECT_LT(high.z, parked.z - 2) << "into the berths";
        }
    }
}

TEST(SlideRule, AMoveTakesItsTimeACellAndALeavingBoatIsHandedOnOnceAtItsEnd) {
    PuzzleRig rig({.size = {6, 6}, .openSlots = 1, .locked = {{2, 5}}, .boats = {MakeBoat('a', {2, 0}, Up)}});
    GridItem& boat = *rig.Boat('a');
    boat.m_MoveDuration = 0.1f;
    int handedOn = 0;
    GridItem::OnComplete.Subscribe([&](GridItem&) { ++handedOn; });

    rig.Slide(boat);
    // The boat is two long and the rock is in row 5, so it goes from index 0 to 3. The two runs
    // look just before and just after 0.3 s.
    rig.Run(0.29f);
    EXPECT_FALSE(boat.m_IsInteractable) << "three cells take 0.3 s";
    rig.Run(0.02f);
    EXPECT_TRUE(boat.m_IsInteractable);

    // Taking the rock away lets the same boat go on and leave from index 3.
    rig.board->m_Grid[{2, 5}].m_IsLocked = false;
    rig.Slide(boat);
    // From its last anchor on the board, 4, it goes as many cells again as a leaving boat goes beyond.
    const float distance = 1 + static_cast<float>(rig.board->m_OffGridMoveDistance);
    rig.Run(distance * boat.m_MoveDuration - 0.02f);
    EXPECT_EQ(handedOn, 0);
    rig.Run(0.04f);
    EXPECT_EQ(handedOn, 1);
    // Further time must not hand the boat on again.
    rig.Settle();
    EXPECT_EQ(handedOn, 1);
}

TEST(HiddenBoats, AreUncoveredByAMoveFromBesideThemOrByLeaving) {
    LevelFile level = MakeLevel({MakeBoat('a', {2, 2}, Up), MakeBoat('b', {3, 3}, Right), MakeBoat('c', {0, 1}, Left),
                                 MakeBoat('d', {2, 6}, Right), MakeBoat('e', {1, 6}, Down)});
    // Boats 'b', 'c' and 'd' are covered. 'a' starts on (2, 2) and (2, 3), beside 'b' at (3, 3),
    // while 'c' reaches only to (1, 1), across a corner. 'a' stops in rows 4 and 5, right below
    // 'd'. 'e' is beside 'd' but cannot move because of the rock at (1, 5).
    for (const int hidden : {1, 2, 3}) level.boats[hidden].hidden = true;
    level.locked = {{1, 5}};
    PuzzleRig rig(level);
    const SceneObject& model = rig.Boat('b')->m_ModelParent->Object();
    const SceneObject& cover = rig.Boat('b')->m_HiddenItemBox->Object();
    const float coverHeight = cover.LocalScale().y;
    EXPECT_FALSE(model.IsActive());

    rig.Play("e");
    EXPECT_TRUE(rig.Boat('d')->IsHidden()) << "a bump uncovers nothing";
    rig.Slide('a');
    EXPECT_FALSE(rig.Boat('b')->IsHidden());
    EXPECT_TRUE(rig.Boat('c')->IsHidden()) << "it touches only a corner";
    EXPECT_TRUE(rig.Boat('d')->IsHidden()) << "the mover only arrives beside it";

    // The model waits flat for a quarter second, grows for 0.2 s, and 0.75 s later the cover folds away in 0.15 s.
    EXPECT_THAT(model.LocalScale(), IsNear(Vec3(1, 0, 1)));
    // Counted from the slide, the looks fall at 0.23, 0.35 and 0.47 s: before, during and after
    // the growth from 0.25 to 0.45. The next three, at 1.17, 1.27 and 1.37, do the same for the
    // cover, which folds from 1.2 to 1.35.
    rig.Run(0.23f);
    EXPECT_NEAR(model.LocalScale().y, 0, 1e-4);
    rig.Run(0.12f);
    EXPECT_THAT(model.LocalScale().y, AllOf(Gt(0.2f), Lt(0.8f)));
    rig.Run(0.12f);
    EXPECT_THAT(model.Scale(), IsNear(c_One));
    rig.Run(0.7f);
    EXPECT_NEAR(cover.LocalScale().y, coverHeight, 1e-4);
    rig.Run(0.1f);
    EXPECT_TRUE(cover.IsActive());
    EXPECT_THAT(cover.LocalScale().y / coverHeight, AllOf(Gt(0.2f), Lt(0.8f)));
    rig.Run(0.1f);
    EXPECT_FALSE(cover.IsActive());

    // Hiding a boat again must undo both animations: the model shrinks to nothing and the cover is
    // back at full size.
    rig.Boat('b')->Hide();
    rig.Run(0.3f);
    EXPECT_THAT(model.LocalScale(), IsNear(c_Zero));
    EXPECT_THAT(rig.Boat('b')->m_HiddenItemBox->Object().LocalScale(), IsNear(c_One));

    // Nobody moved from beside 'c', so leaving the board is what uncovers it.
    rig.Play("c");
    EXPECT_TRUE(rig.Boat('c')->m_ModelParent->Object().IsActive());
}

TEST(HiddenBoats, ThatLeaveTheBoardCoveredFillAtTheQuayAndGo) {
    LevelFile level = MakeLevel({MakeBoat('a', {2, 5}, Up, 2, 'b'), MakeBoat('b', {5, 0}, Up, 2, 'r', "bb")});
    level.boats[0].hidden = true;
    level.waiting = Colors("bb");
    PuzzleRig rig(level);
    ASSERT_EQ(rig.Hold('a').GetLimit(), 4);

    // The boat has four seats, and two blue passengers wait at the quay. They go aboard although
    // it came covered, and the second is checked to be visible.
    rig.Slide('a');
    rig.Settle();
    ASSERT_TRUE(rig.Boat('a'));
    EXPECT_EQ(rig.Hold('a').GetCount(), 2);
    EXPECT_TRUE(rig.Hold('a').GetItems().at(1)->m_SittingModel->IsActiveInScene());

    // The two blue ones come over from 'b'. Two and two fill the four seats, so the boat goes.
    EXPECT_TRUE(rig.UseMagnet());
    rig.Settle();
    EXPECT_FALSE(rig.Boat('a')) << "full, it has left the quay";
}

TEST(BoatSounds, MarkTheStopTheBumpTheDepartureAndTheUncovering) {
    struct Case {
        const char* name;
        std::vector<Int2> locked;
        Int2 at;
        // Without a cover there is nothing to fold, but the uncovering must sound just the same.
        enum { none, covered, bare } hiddenNeighbour;  // A hidden one beside it, with or without a cover.
        std::vector<std::pair<std::string, double>> heard;
    };
    // A boat of length 2 facing up from `at` on a board of 6 x 6, at 0.1 s a cell.
    const Case cases[] = {
        {"stops after three cells", {{2, 5}}, {2, 0}, Case::none, {{"VehicleStop", 0.27}}},
        {"leaves", {}, {2, 1}, Case::none, {{"VehicleMove", 0}}},
        {"cannot move", {{2, 2}}, {2, 0}, Case::none, {{"Honk", 0}}},
        {"uncovers a neighbour", {{2, 5}}, {2, 0}, Case::covered, {{"ClothOpen", 0}, {"VehicleStop", 0.27}}},
        {"reveals a neighbour with no cover", {{2, 5}}, {2, 0}, Case::bare, {{"ClothOpen", 0}, {"VehicleStop", 0.27}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LevelFile level{.size = {6, 6}, .openSlots = 1, .locked = test.locked, .boats = {MakeBoat('a', test.at, Up)}};
        if (test.hiddenNeighbour != Case::none) {
            level.boats.push_back(MakeBoat('b', test.at + Int2(1, 0), Up));
            level.boats.back().hidden = true;
        }
        PuzzleRig rig(level);
        if (test.hiddenNeighbour == Case::bare) rig.Boat('b')->m_HiddenItemBox = {};
        GridItem& boat = *rig.Boat('a');
        boat.m_MoveDuration = 0.1f;
        // The log is made before the slide, or it would miss the sounds that come at 0 s. The boat
        // names its own departure sound, which is heard only in the case that leaves.
        ClipLog clips(rig, {"VehicleStop", "Honk", "ClothOpen", boat.m_MoveAudio});

        rig.Slide(boat);
        clips.Run(2.5f);
        // The whole list is compared, so a sound too many fails as well as a missing one. The stop
        // is heard at 0.27 s, a little before the three cells are done at 0.3.
        ASSERT_EQ(clips.Heard().size(), test.heard.size()) << testing::PrintToString(clips.Heard());
        for (std::size_t i = 0; i < test.heard.size(); ++i) {
            EXPECT_EQ(clips.Heard()[i].first, test.heard[i].first);
            EXPECT_NEAR(clips.Heard()[i].second, test.heard[i].second, 0.015) << test.heard[i].first;
        }
    }
}

TEST(MagnetQuery, WantsNobodyForABoatWhoseSeatsAreAllTaken) {
    LevelFile level = MakeLevel({MakeBoat('a', {2, 5}, Up), MakeBoat('b', {5, 0}, Up, 2, 'b', "rr")});
    level.waiting = Colors("rrrr");
    PuzzleRig rig(level);
    ASSERT_EQ(rig.Hold('a').GetLimit(), 4);

    rig.Slide('a');
    // Seats count as taken when passengers set off for them, not when they sit. That leaves a
    // short time in which the boat is full but still among those at the quay.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('a').GetRemaining() == 0; }));
    ASSERT_EQ(rig.quay->GetContainers(), std::vector{Ref(rig.Hold('a'))})
        << "still at the quay, its last ones in the air";
    // The two red passengers of 'b' are the bait: they would be fetched if the full boat still
    // asked for its colour.
    ByColor<int> wanted = rig.quay->GetRequiredItemColorsInBoats();
    EXPECT_TRUE(rig.board->GetGridItemSourceContainers(wanted).empty());
    EXPECT_TRUE(wanted.empty());
}

TEST(BoatAnimations, ComeToRestHoweverTheyInterruptEachOther) {
    PuzzleRig rig(MakeLevel({MakeBoat('a', {2, 2}, Up)}));
    VehicleAnimations& animations = *rig.Boat('a')->m_VehicleAnimations;
    // Read once, before the first pair, so a small shift left by one pair would still show after
    // the next.
    const Vec3 rest = animations.m_AnimationTransform->LocalPosition();
    using Step = void (VehicleAnimations::*)();
    const std::pair<Step, Step> pairs[] = {{&VehicleAnimations::StartMoving, &VehicleAnimations::TryMoving},
                                           {&VehicleAnimations::TryMoving, &VehicleAnimations::StopMoving},
                                           {&VehicleAnimations::TryMoving, &VehicleAnimations::TryMoving}};
    for (const auto& [first, second] : pairs) {
        (animations.*first)();
        // The second animation begins 0.05 s into the first. One that took the model's place at
        // that moment for its resting place would leave it there for good.
        rig.Run(0.05f);
        (animations.*second)();
        rig.Run(1);
        EXPECT_THAT(animations.m_AnimationTransform->LocalPosition(), IsNear(rest));
        EXPECT_THAT(animations.m_AnimationTransform->Forward(), IsNear(c_Forward));
    }
}

TEST(BoardBuilding, GivesTheSameBoardByBothRoadsAndSurvivesASecondStart) {
    LevelFile level = MakeLevel({MakeBoat('a', {1, 0}, Up, 2, 'r', "bbr"), MakeBoat('b', {0, 4}, Right, 3, 'b', "r")});
    level.waiting = Colors("rbr");
    level.barriers = {{{7, 2}, false, 3, ItemColor::orange}};
    level.keys = {{{3, 4}, ItemColor::orange}};
    level.dispensers = {{{5, 0}, Up, {MakeBoat('c', {}, Up, 2, '-', "b"), MakeBoat('d', {}, Up)}}};

    // The tutorial is what sends the level down the other road, and the checks before the
    // `continue` must hold for both.
    for (const bool isHandBuilt : {false, true}) {
        if (isHandBuilt) level.tutorial = {{"b", "Tap", 0.1f}, {"a", "", 0.1f}};
        PuzzleRig rig(level);
        EXPECT_EQ(rig.Aboard('a') + " " + rig.Aboard('b') + " " + rig.Aboard('c'), "bbr r b");
        EXPECT_EQ(rig.Waiting(), "rrb");
        EXPECT_THAT(rig.Hold('a').m_Items[0]->Object().Position(),
                    IsNear(rig.Hold('a').m_SlotsParent->Child(3).Position()));

        rig.StartLevel();
        rig.Settle();
        // The total includes 'd', which is still in the dispenser; the list below holds only the
        // three boats that are out.
        EXPECT_EQ(rig.board->GetTotalBoatsInLevel(), 4);
        EXPECT_EQ(rig.board->GetGridItems().size(), 3u);
        EXPECT_EQ(rig.board->GetGridBlockers().at(0)->m_SectionsParent->ChildCount(), 3);
        // One red passenger in 'a' and one in 'b' make two. A second start that registered them
        // again would make four.
        EXPECT_EQ(rig.quay->GetBox(rig.Hold('a').m_Color).m_Items.size(), 2u) << "a passenger is registered once";
        std::string busy;
        for (const Int2 cell : CellsOf({0, 2}, {8, 3}))
            busy += rig.board->IsCellsUnlockedAndEmpty(cell, {1, 1}) ? '.' : '#';
        // The rows are 2 to 4, the lowest first. Column 5 is 'c', let out on rows 2 and 3, column
        // 7 is the barrier, and the three on the left of row 4 are 'b'. The key at (3, 4) leaves
        // its cell free.
        EXPECT_EQ(busy,
                  ".....#.#"
                  ".....#.#"
                  "###....#");

        if (!isHandBuilt) continue;
        const auto& steps = rig.level->m_TutorialData;
        EXPECT_EQ(steps.at(0).m_TargetObject.Get(), &rig.Boat('b')->Object());
        // The file asks for 0.1 s, but the first step waits as long as the camera takes to move;
        // the second keeps its own delay.
        EXPECT_EQ(steps.at(0).m_Delay, CameraController::c_DefaultLerpDuration);
        EXPECT_EQ(steps.at(1).m_Delay, 0.1f);
    }
}

TEST(PuzzleInput, ReportsTheBoatUnderATapUnlessItIsMovingOrTheGateRefuses) {
    PuzzleRig rig(MakeLevel({MakeBoat('a', {0, 0}, Up), MakeBoat('b', {1, 0}, Up)}));
    rig.Make<MoorfallInput>();
    std::string heard;
    MoorfallInput::OnInput.Subscribe([&](GridItem& boat) { heard += boat.Object().Name(); });
    MoorfallInput::OnInputNull.Subscribe([&] { heard += '-'; });
    // The pixel is worked out anew for each tap, so the same point of the board is still met after
    // the change of screen size.
    const auto tap = [&](Vec3 point) { rig.Tap(rig.camera->WorldToScreenPoint(point)); };

    tap({0, 0, 0});
    tap({4, 0, 4});
    rig.SetScreenSize({900, 700});
    tap({1, 0, 1});
    *MoorfallInput::OnTryClickOnBus = [](Transform& boat) { return boat.Object().Name() == "b"; };
    tap({0, 0, 0});
    rig.Slide('b');
    tap({1, 0, 1});
    // Five taps leave four marks. Of the last two, on the boat that the gate refuses and on the
    // one that is moving, neither names a boat, and only one counts as a tap on nothing.
    EXPECT_EQ(heard, "a-b-");
}

}  // namespace
