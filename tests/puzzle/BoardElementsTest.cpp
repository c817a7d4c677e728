#include "PuzzleRig.h"
#include "engine/ui/Label.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridBlocker.h"

namespace {

using enum Facing;

constexpr ItemColor c_Orange = ItemColor::orange;

TEST(Dispensers, LetEachBoatOutRightInFrontAsSoonAsThereIsRoom) {
    struct Case {
        Facing facing;
        Int2 at;
        Int2 first;   // Where a boat of length 3 comes out,
        Int2 second;  // and one of length 4.
    };
    for (const Case& test : {Case{Up, {2, 1}, {2, 3}, {2, 3}}, Case{Down, {2, 5}, {2, 2}, {2, 1}},
                             Case{Right, {1, 2}, {3, 2}, {3, 2}}, Case{Left, {5, 2}, {2, 2}, {1, 2}}}) {
        SCOPED_TRACE(NameOf(test.facing));
        LevelFile level = MakeLevel({});
        level.dispensers = {{test.at, test.facing, {MakeBoat('a', {}, Up, 3), MakeBoat('b', {}, Up, 4)}}};
        level.keys = {{test.at + glm::max(-StepOf(test.facing), 0) - StepOf(test.facing), c_Orange}};
        PuzzleRig rig(level);
        const Label& count = *rig.board->m_BoatDispensers.at(0)->m_AmountText;
        EXPECT_EQ(count.Text(), "1");
        EXPECT_EQ(rig.Boat('a')->m_Index, test.first);
        EXPECT_FALSE(rig.Boat('b')->Object().IsActive());

        EXPECT_TRUE(rig.Slide('a'));
        EXPECT_EQ(count.Text(), "0");
        rig.Settle();
        const GridItem& second = *rig.Boat('b');
        EXPECT_EQ(second.m_Index, test.second);
        EXPECT_THAT(second.Object().Position(), IsNear(second.GetPivotPosition(test.second)));
        EXPECT_THAT(second.GetFacing(), IsNear(Vec2(StepOf(test.facing))));
        EXPECT_EQ(rig.board->GetGridBlockerKeys().size(), 1u) << "the key behind the boathouse";
    }
}

TEST(Dispensers, ASlideEndsTheGlideAndASunkBoatMakesRoom) {
    LevelFile level = MakeLevel({MakeBoat('a', {7, 0}, Down, 2, 'r')});
    level.locked = {{0, 5}};
    level.dispensers = {{{0, 0}, Up, {MakeBoat('b', {}, Up, 2, '-', "r"), MakeBoat('c', {}, Up, 2, 'b')}}};
    PuzzleRig rig(level);
    rig.Play("ba");
    EXPECT_THAT(rig.Boat('b')->Object().Position(), IsNear(Vec3(0, 0, 3.5f)));
    EXPECT_FALSE(rig.Boat('c')->Object().IsActive());

    EXPECT_TRUE(rig.UseMagnet());
    EXPECT_FALSE(rig.Boat('b')->m_IsInteractable);
    EXPECT_TRUE(rig.Boat('c')->Object().IsActive());
    EXPECT_FALSE(rig.board->m_Grid(0, 4).m_GridItem);
}

TEST(Keys, FireForABoatThatComesOntoTheirCellAtAnyFrameRate) {
    struct Case {
        const char* name;
        Int2 key;
        bool isStopped;  // By a rock at (3, 6).
        bool fires;
    };
    const Case cases[] = {
        {"passed", {3, 3}, false, true},          {"on the last cell", {3, 7}, false, true},
        {"stopped on", {3, 5}, true, true},       {"in the next lane", {4, 3}, false, false},
        {"beyond the rock", {3, 7}, true, false}, {"beside the way to the slot", {2, 7}, false, false}};
    for (const float frameTime : {1 / 75.f, 1 / 3.f}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{} at {} s a frame", test.name, frameTime));
            LevelFile level = MakeLevel({MakeBoat('a', {3, 0}, Up, 3)});
            if (test.isStopped) level.locked = {{3, 6}};
            level.keys = {{test.key, c_Orange}};
            level.barriers = {
                {{5, 0}, true, 2, c_Orange}, {{0, 0}, false, 3, c_Orange}, {{7, 3}, true, 1, ItemColor::pink}};
            PuzzleRig rig(level);
            rig.m_StepTime = frameTime;
            rig.Play("a");

            EXPECT_EQ(rig.board->GetGridBlockerKeys().empty(), test.fires);
            EXPECT_EQ(rig.board->GetGridBlockers().size(), test.fires ? 1u : 3u);
            EXPECT_EQ(rig.board->IsCellsUnlockedAndEmpty({0, 0}, {1, 3}), test.fires);
            EXPECT_EQ(rig.board->IsCellsUnlockedAndEmpty({3, 5}, {1, 1}), !test.isStopped);
            rig.Run(2);
            EXPECT_EQ(rig.Flying("BoxBreakParticle"), 0);
        }
    }
}

TEST(Keys, ASecondOneOfAColourPassesOverBarriersThatAreGone) {
    LevelFile level = MakeLevel({MakeBoat('a', {0, 0}, Up), MakeBoat('b', {1, 0}, Up), MakeBoat('c', {2, 0}, Up)});
    level.keys = {{{0, 3}, c_Orange}, {{1, 3}, c_Orange}, {{2, 3}, c_Orange}};
    level.barriers = {{{4, 4}, true, 4, c_Orange}};
    PuzzleRig rig(level);
    rig.Slide('a');
    rig.Play("b");
    EXPECT_TRUE(rig.board->GetGridBlockers().empty());

    rig.Slide('c');
    ASSERT_TRUE(rig.RunUntil([&] { return rig.board->GetGridBlockerKeys().empty(); }));
    EXPECT_EQ(rig.Flying("Dart"), 0);
}

LevelFile BoxedIn() {
    LevelFile level = MakeLevel({MakeBoat('a', {3, 0}, Up, 2, 'r'), MakeBoat('b', {3, 2}, Right, 2, '-', "r")});
    level.boats[1].hidden = true;
    level.keys = {{{3, 4}, c_Orange}, {{6, 2}, c_Orange}};
    level.barriers = {{{2, 6}, true, 3, c_Orange}};
    return level;
}

TEST(BoatPicker, CarriesABoatOverEverythingAndTouchesNothing) {
    PuzzleRig rig(BoxedIn());
    rig.board->BoatPickerUsed(*rig.Boat('a'));
    EXPECT_FALSE(rig.Boat('a')->m_IsInteractable);
    EXPECT_TRUE(rig.board->m_Grid(3, 0).m_GridItem);
    EXPECT_TRUE(rig.Boat('b')->IsHidden());

    rig.Settle();
    EXPECT_EQ(rig.quay->GetContainers(), std::vector{Ref(rig.Hold('a'))});
    EXPECT_NEAR(rig.Boat('a')->m_ModelParent->LocalPosition().y, 0, 1e-4);
    EXPECT_FALSE(rig.Boat('b')->IsHidden());
    EXPECT_FALSE(rig.board->m_Grid(3, 0).m_GridItem);
    EXPECT_EQ(rig.board->GetGridBlockerKeys().size(), 2u);
    EXPECT_EQ(rig.Flying("BoatPickerHeli"), 0);

    rig.board->BoatPickerUsed(*rig.Boat('b'));
    EXPECT_TRUE(rig.UseMagnet());
    rig.Settle();
    EXPECT_EQ(rig.quay->GetCount(), 1) << "it sank before the helicopter came";
}

TEST(Flyers, GoBackToTheirPoolsWithTheirLevel) {
    PuzzleRig rig(BoxedIn());
    rig.board->BoatPickerUsed(*rig.Boat('a'));
    rig.Slide('b');
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Flying("Dart") == 3; }));
    ASSERT_EQ(rig.Flying("BoatPickerHeli"), 1);

    rig.Load(BoxedIn());
    EXPECT_EQ(rig.Flying("Dart") + rig.Flying("BoatPickerHeli"), 0);
    rig.Run(3);
    EXPECT_EQ(rig.board->GetGridItems().size(), 2u);
    EXPECT_EQ(rig.board->GetGridBlockers().size(), 1u);
}

}  // namespace
