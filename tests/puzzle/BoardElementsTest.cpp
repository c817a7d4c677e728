/*
 * Checks the pieces that change a board while it is played: dispensers that let boats out, keys
 * that send darts at the barriers of their colour, and the picker that lifts a boat away. Each
 * test describes a small level, plays it in a `PuzzleRig` in simulated time, and reads the cells,
 * the lists of the board and what is still flying. Sliding a boat sets much of this going: it
 * makes room before a dispenser and it fires the keys on its way, whose darts take a barrier down
 * section by section and so free its cells.
 */
#include <map>

#include "PuzzleRig.h"
#include "engine/ui/Label.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerDart.h"
#include "puzzle/board/GridBlockerKey.h"
#include "puzzle/board/GridBlockerSection.h"

namespace {

using enum Facing;

constexpr ItemColor c_Orange = ItemColor::orange;

TEST(Dispensers, LetEachBoatOutRightInFrontAsSoonAsThereIsRoom) {
    struct Case {
        Facing facing;
        Int2 at;
        // An index is the lowest cell of a boat, whichever way it faces. The boathouse at (2, 5)
        // facing down lets its boats out below row 5, so length 3 covers rows 2 to 4 and has index
        // 2, and length 4 covers 1 to 4 and has index 1.
        Int2 first;   // Where a boat of length 3 comes out,
        Int2 second;  // and one of length 4.
    };
    for (const Case& test : {Case{Up, {2, 1}, {2, 3}, {2, 3}}, Case{Down, {2, 5}, {2, 2}, {2, 1}},
                             Case{Right, {1, 2}, {3, 2}, {3, 2}}, Case{Left, {5, 2}, {2, 2}, {1, 2}}}) {
        SCOPED_TRACE(NameOf(test.facing));
        LevelFile level = MakeLevel({});
        level.dispensers = {{test.at, test.facing, {MakeBoat('a', {}, Up, 3), MakeBoat('b', {}, Up, 4)}}};
        // The boathouse is two cells long, and this finds the cell behind it for each facing. Up
        // at (2, 1) gives (2, 0); down at (2, 5) covers rows 5 and 6 and gives (2, 7).
        level.keys = {{test.at + glm::max(-StepOf(test.facing), 0) - StepOf(test.facing), c_Orange}};
        PuzzleRig rig(level);
        const Label& count = *rig.board->m_BoatDispensers.at(0)->m_AmountText;
        // The first boat is already out when the level starts, so the label counts only those
        // still inside.
        EXPECT_EQ(count.Text(), "1");
        EXPECT_EQ(rig.Boat('a')->m_Index, test.first);
        EXPECT_FALSE(rig.Boat('b')->Object().IsActive());

        EXPECT_TRUE(rig.Slide('a'));
        // Checked before any time has passed: the next boat is let out when the slide is ordered,
        // not when it ends.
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
    // 'b' comes out on rows 2 and 3 and slides up to the rock at 5, so it rests on 3 and 4 with
    // its centre at 3.5. That frees row 2 alone, too little for 'c', which is two long.
    rig.Play("ba");
    EXPECT_THAT(rig.Boat('b')->Object().Position(), IsNear(Vec3(0, 0, 3.5f)));
    EXPECT_FALSE(rig.Boat('c')->Object().IsActive());

    // The magnet takes the only passenger of 'b' to the red boat at the quay. Emptied, 'b' gives
    // up its cells at once, and 'c' has its two rows without any time being run.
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
    // The boat starts on rows 0 to 2 of column 3. With the rock at row 6 it stops on rows 3 to 5,
    // so the key at 5 is reached and the one at 7 is not; without the rock it leaves over row 7.
    const Case cases[] = {
        {"passed", {3, 3}, false, true},          {"on the last cell", {3, 7}, false, true},
        {"stopped on", {3, 5}, true, true},       {"in the next lane", {4, 3}, false, false},
        {"beyond the rock", {3, 7}, true, false}, {"beside the way to the slot", {2, 7}, false, false}};
    // In a frame of a third of a second a boat can cross more than one cell, so looking only at
    // the cell where a frame ends could miss a key.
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
            // The key takes both orange barriers, and the pink one stays in any case.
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
    // The first boat has not settled when the second sets off, so the two keys are fired close
    // together at one barrier.
    rig.Play("b");
    EXPECT_TRUE(rig.board->GetGridBlockers().empty());

    rig.Slide('c');
    // With no barrier left the key must still go, and without sending a dart that has nothing to
    // hit.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.board->GetGridBlockerKeys().empty(); }));
    EXPECT_EQ(rig.Flying("Dart"), 0);
}

// The darts start 0.05 s apart, counted on from one barrier to the next: sections of 2 and 3 make
// five darts, the last at 0.2 s.
TEST(Keys, FireOneDartASectionInTurnAndABarrierLastsUntilItsLastHit) {
    struct Case {
        std::vector<int> sections;  // Of the barriers of the key's colour, from the left.
        std::vector<double> starts;
    };
    for (const Case& test : {Case{{3}, {0, 0.05, 0.1}}, Case{{2, 3}, {0, 0.05, 0.1, 0.15, 0.2}}}) {
        SCOPED_TRACE(test.sections.size());
        LevelFile level = MakeLevel({MakeBoat('a', {0, 0}, Up)});
        level.keys = {{{4, 4}, c_Orange}};
        for (std::size_t i = 0; i < test.sections.size(); ++i)
            level.barriers.push_back({{0, 6 + static_cast<int>(i)}, true, test.sections[i], c_Orange});
        PuzzleRig rig(level);
        const std::vector<Ref<GridBlocker>> barriers = rig.board->GetGridBlockers();
        for (std::size_t i = 0; i < barriers.size(); ++i) {
            for (std::size_t j = 0; j < barriers[i]->m_GridBlockerSections.size(); ++j) {
                const Vec3 crate = barriers[i]->m_GridBlockerSections[j]->Object().Position();
                EXPECT_THAT(Vec2(crate.x, crate.z), IsNear(Vec2(j, 6 + i))) << "each crate stands over its own cell";
            }
        }
        // Holds the number of hits last seen while the barrier still stood. The -1 remains, and
        // fails the test, if a barrier was never seen standing.
        std::vector<int> mostHitsStanding(barriers.size(), -1);
        std::map<const GridBlockerDart*, double> starts;
        ClipLog clips(rig, {"BoxBreak1", "BoxBreak2", "BoxBreak3"});

        const double unlocked = rig.Now();
        rig.board->GetGridBlockerKeys().at(0)->UnlockGridBlockers();
        ASSERT_TRUE(rig.RunUntil([&] {
            clips.Listen();
            for (const Ref<GridBlockerDart>& dart : rig.FindAll<GridBlockerDart>()) {
                // A dart counts as started once it has a size, and `try_emplace` keeps the first
                // time that this was seen.
                if (dart->Object().LocalScale().x > 0) starts.try_emplace(dart.Get(), rig.Now() - unlocked);
            }
            for (std::size_t i = 0; i < barriers.size(); ++i) {
                if (!barriers[i]) continue;
                mostHitsStanding[i] = barriers[i]->m_DartHitSectionAmount;
                EXPECT_FALSE(rig.board->IsCellsUnlockedAndEmpty({0, 6 + static_cast<int>(i)}, {1, 1}));
            }
            // A reference turns false when its barrier is destroyed, which ends the run.
            return std::ranges::none_of(barriers, [](Ref<GridBlocker> barrier) { return bool(barrier); });
        }));

        std::vector<double> heard;
        for (const auto& [dart, start] : starts) heard.push_back(start);
        std::ranges::sort(heard);
        ASSERT_EQ(heard.size(), test.starts.size());
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], test.starts[i], 0.015) << i;
        EXPECT_FALSE(clips.Heard().empty()) << "a crate breaks with one of its three sounds";
        for (std::size_t i = 0; i < barriers.size(); ++i) {
            // Of three sections two hits may be seen on a standing barrier; the third takes it
            // away.
            EXPECT_EQ(mostHitsStanding[i], test.sections[i] - 1) << "it stands until its last section is hit";
            EXPECT_TRUE(rig.board->IsCellsUnlockedAndEmpty({0, 6 + static_cast<int>(i)}, {test.sections[i], 1}));
        }
    }
}

TEST(Keys, SpinAndBobAsBeforeWhenTheLevelStartsAgain) {
    LevelFile level = MakeLevel({MakeBoat('a', {0, 0}, Up)});
    level.keys = {{{4, 4}, c_Orange}};
    level.barriers = {{{0, 6}, true, 2, c_Orange}};
    PuzzleRig rig(level);
    GridBlockerKey& key = *rig.board->GetGridBlockerKeys().at(0);
    std::vector<float> rests;
    for (const Ref<Transform>& rocket : key.m_RocketsTransforms) rests.push_back(rocket->LocalPosition().y);
    ASSERT_FALSE(rests.empty());
    const auto heading = [&] {
        const Vec3 forward = key.m_ModelTransform->Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };

    // The restart comes in the middle of a turn and of a bob. A spin or a bob left over from the
    // first start would then show as a wrong speed or a shifted height.
    rig.Run(0.7f);
    rig.StartLevel();
    EXPECT_EQ(key.m_TargetGridBlockers.size(), 1u);
    const float before = heading();
    rig.Run(0.25f);
    // The remainder folds the difference into the range from -180 to 180, so a heading that passes
    // from 179 to -179 counts as 2 degrees. A quarter second of a 2 s turn is 45.
    EXPECT_NEAR(std::remainder(heading() - before, 360.f), 360 / key.m_RotateTime * 0.25f, 2) << "one turn in 2 s";

    // The heights are compared with those read before the first run, so a bob that restarted from
    // where it was would be found out.
    std::vector<float> highest = rests, lowest = rests;
    for (int frame = 0; frame < 400; ++frame) {
        rig.RunFrames();
        for (std::size_t i = 0; i < rests.size(); ++i) {
            const float height = key.m_RocketsTransforms[i]->LocalPosition().y;
            highest[i] = std::max(highest[i], height);
            lowest[i] = std::min(lowest[i], height);
        }
    }
    for (std::size_t i = 0; i < rests.size(); ++i) {
        EXPECT_NEAR(highest[i], rests[i] + 0.5f, 0.01f) << i;
        EXPECT_NEAR(lowest[i], rests[i], 0.01f) << i;
    }
}

// Boat 'a' cannot slide, since 'b' lies across its lane on row 2. One key is further up the lane
// of 'a' and the other in the lane of 'b', to its right. The barrier crosses the lane of 'a' on
// row 6.
LevelFile BoxedIn() {
    LevelFile level = MakeLevel({MakeBoat('a', {3, 0}, Up, 2, 'r'), MakeBoat('b', {3, 2}, Right, 2, '-', "r")});
    level.boats[1].hidden = true;
    level.keys = {{{3, 4}, c_Orange}, {{6, 2}, c_Orange}};
    level.barriers = {{{2, 6}, true, 3, c_Orange}};
    return level;
}

TEST(BoatPicker, CarriesABoatOverEverythingAndFiresTheKeysOnItsWay) {
    PuzzleRig rig(BoxedIn());
    // From here on the boat takes no taps, but it keeps its cells and its neighbour stays covered
    // until it is really lifted off.
    rig.board->BoatPickerUsed(*rig.Boat('a'));
    EXPECT_FALSE(rig.Boat('a')->m_IsInteractable);
    EXPECT_TRUE(rig.board->m_Grid(3, 0).m_GridItem);
    EXPECT_TRUE(rig.Boat('b')->IsHidden());

    rig.Settle();
    EXPECT_EQ(rig.quay->GetContainers(), std::vector{Ref(rig.Hold('a'))});
    EXPECT_NEAR(rig.Boat('a')->m_ModelParent->LocalPosition().y, 0, 1e-4);
    EXPECT_FALSE(rig.Boat('b')->IsHidden());
    EXPECT_FALSE(rig.board->m_Grid(3, 0).m_GridItem);
    ASSERT_EQ(rig.board->GetGridBlockerKeys().size(), 1u) << "the key in its lane fired, the one beside it did not";
    EXPECT_EQ(rig.board->GetGridBlockerKeys().at(0)->m_Index, Int2(6, 2));
    EXPECT_TRUE(rig.board->GetGridBlockers().empty());
    EXPECT_EQ(rig.Flying("BoatPickerHeli"), 0);

    rig.board->BoatPickerUsed(*rig.Boat('b'));
    // The magnet finds a place for the passenger of 'b' in 'a', which is at the quay. So 'b' sinks
    // while its helicopter is on the way, and the quay still has one boat.
    EXPECT_TRUE(rig.UseMagnet());
    rig.Settle();
    EXPECT_EQ(rig.quay->GetCount(), 1) << "it sank before the helicopter came";
}

TEST(Flyers, GoBackToTheirPoolsWithTheirLevel) {
    PuzzleRig rig(BoxedIn());
    rig.board->BoatPickerUsed(*rig.Boat('a'));
    // 'b' passes the key at (6, 2), and the three sections of the barrier call for three darts,
    // all in the air while the helicopter is out.
    rig.Slide('b');
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Flying("Dart") == 3; }));
    ASSERT_EQ(rig.Flying("BoatPickerHeli"), 1);

    rig.Load(BoxedIn());
    EXPECT_EQ(rig.Flying("Dart") + rig.Flying("BoatPickerHeli"), 0);
    // Time for anything left over from the old level to act. A late dart or helicopter would take
    // a barrier or a boat from the new one.
    rig.Run(3);
    EXPECT_EQ(rig.board->GetGridItems().size(), 2u);
    EXPECT_EQ(rig.board->GetGridBlockers().size(), 1u);
}

}  // namespace
