#include <set>

#include "PuzzleRig.h"
#include "puzzle/colors/ColorShuffle.h"
#include "puzzle/quay/BoatSeat.h"
#include "scenes/harbour/ColorTables.h"

namespace {

struct Arrival {
    int length;
    char color;
    const char* passengers;
};

/// Boats 'a', 'b'... side by side, each free to leave. Two more stay, and give green and blue their queues.
LevelFile Convoy(const std::vector<Arrival>& arrivals, std::string_view waiting = {}, int slots = 4) {
    LevelFile level = MakeLevel({});
    for (const auto& [length, color, passengers] : arrivals) {
        const int lane = static_cast<int>(level.boats.size());
        level.boats.push_back(
            MakeBoat(static_cast<char>('a' + lane), {lane, 0}, Facing::Up, length, color, passengers));
    }
    level.boats.push_back(MakeBoat('y', {6, 0}, Facing::Up, 2, 'g'));
    level.boats.push_back(MakeBoat('z', {7, 0}, Facing::Up, 2, 'b'));
    level.waiting = Colors(waiting);
    level.openSlots = slots;
    return level;
}

/// Each boat's passengers or "gone", and then the queues.
std::string Outcome(const PuzzleRig& rig, std::size_t boats) {
    std::string outcome;
    for (char id = 'a'; id < static_cast<char>('a' + boats); ++id)
        outcome += (rig.Boat(id) ? rig.Aboard(id) : "gone") + ",";
    return outcome + " " + rig.Waiting();
}

TEST(Boarding, PassengersEndUpWhereTheRulesSendThem) {
    struct Case {
        const char* name;
        std::vector<Arrival> arrivals;
        const char* waiting;
        const char* outcome;
    };
    const Case cases[] = {
        {"to a boat while it has room, then to the queue", {{2, 'b', "bbb"}, {2, 'r', "bbr"}}, "", "gone,r, b"},
        {"to a fuller boat of the own colour", {{2, 'r', "r"}, {4, 'r', "rrg"}}, "", "rrr,, g"},
        {"not to an emptier one, which gives up its own", {{4, 'r', "r"}, {2, 'r', "rr"}}, "", ",rrr, "},
        {"filled out of another boat", {{4, 'r', "rr"}, {2, 'r', "r"}, {2, '-', "r"}}, "", ",gone,gone, "},
        {"from the queue, front first", {{2, 'r', "r"}}, "rrrrrb", "gone, rrb"},
        {"full of its own colour", {{2, 'r', "rrrr"}}, "r", "gone, r"},
        {"colourless and empty", {{2, '-', ""}}, "", "gone, "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PuzzleRig rig(Convoy(test.arrivals, test.waiting));
        rig.Play(std::string_view("abc").substr(0, test.arrivals.size()));
        EXPECT_EQ(Outcome(rig, test.arrivals.size()), test.outcome);
    }
}

TEST(Boarding, ThePassServesFirstTheBoatsThatItCanFill) {
    PuzzleRig rig(Convoy({{3, 'r', "rr"}, {2, 'r', "rr"}}, "rrr"));
    const auto queued = rig.board->GetStationItems();
    for (const int i : {0, 1}) {
        Container& boat = rig.Hold(static_cast<char>('a' + i));
        rig.quay->m_Slots[i]->AddContainer(boat);
        boat.m_IsReady = true;
        boat.SetAllChairStatus();
    }
    rig.quay->LoadContainers();

    EXPECT_EQ(rig.Hold('b').m_Items.at(2), queued[0]);
    EXPECT_EQ(rig.Hold('b').m_Items.at(3), queued[1]);
    EXPECT_EQ(rig.Hold('a').m_Items.at(2), queued[2]);
    EXPECT_FALSE(rig.Hold('b').IsCompleted()) << "until the last one has landed";
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 2), "rrr,gone, ");
    std::string markers;
    for (const auto& seat : rig.Hold('a').m_BoatSeats) markers += seat->m_SeatModel->IsActive() ? 'o' : '.';
    EXPECT_EQ(markers, "ooo...");
}

TEST(Boarding, QueueMovesGoFirstAndThePassComesOneStepAfterTheLastMove) {
    PuzzleRig rig(Convoy({{2, 'b', "bbb"}, {2, 'r', "bbr"}}, "r"));
    rig.Play("a");
    rig.quay->m_ItemMoveDelay = 0.5f;
    const auto aboard = rig.Hold('b').GetItems();
    Item& queued = *(*std::ranges::find_if(rig.quay->m_ItemBoxes, [](Ref<Station> each) {
                        return !each->m_Items.empty();
                    }))->m_Items.at(0);
    rig.Slide('b');
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('b').m_IsReady; }));

    // The first blue passenger takes the last seat of 'a', the second goes to its queue, and the red one stays.
    const std::vector<Ref<Item>> moving{aboard[0], aboard[1], queued};
    std::vector<Vec3> starts;
    for (const Ref<Item>& passenger : moving) starts.push_back(passenger->Object().Position());
    const auto movers = [&] {
        std::string seen;
        for (std::size_t i = 0; i < moving.size(); ++i)
            seen += glm::distance(moving[i]->Object().Position(), starts[i]) > 0.05f ? 'm' : '.';
        return seen;
    };
    rig.Run(0.25f);
    EXPECT_EQ(movers(), ".m.");
    rig.Run(0.5f);
    EXPECT_EQ(movers(), "mm.");
    rig.Run(0.4f);
    EXPECT_EQ(movers(), "mmm");
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 2), "gone,rr, b");
}

TEST(Passengers, ANewMoveReplacesTheOneBeforeAndSkipsItsCallback) {
    PuzzleRig rig(Convoy({}, "b"));
    Item& passenger = *rig.board->GetStationItems().at(0);
    std::string landings;
    passenger.MoveToLocalPosition({4, 0, 0}, c_NoRotation, true, {}, 0, [&] { landings += "jump"; });
    passenger.StartSequence(passenger.MoveToLocalPositionSequence({0, 0, 4}, {}, 0.15f, [&] { landings += "hop"; }));
    rig.Run(0.14f);
    EXPECT_NEAR(passenger.Object().LocalPosition().y, passenger.m_JumpHeight, 0.1f);
    rig.Settle();
    EXPECT_EQ(landings, "hop");
    EXPECT_THAT(passenger.Object().LocalPosition(), IsNear(Vec3(0, 0, 4)));
    EXPECT_THAT(passenger.Object().LocalScale(), IsNear(c_One));
}

TEST(Queues, SnakeFromRowToRow) {
    TestWorld world;
    Station& queue = world.Make<Station>();
    queue.m_AreaOrigin = {10, 1, 20};
    queue.m_AreaGap = {2, 3};
    const std::tuple<int, int, Vec3> cases[] = {{4, 0, {10, 1, 20}}, {4, 3, {16, 1, 20}}, {4, 4, {16, 1, 23}},
                                                {4, 7, {10, 1, 23}}, {4, 8, {10, 1, 26}}, {0, 9, {28, 1, 20}}};
    for (const auto& [rowLength, spot, position] : cases) {
        queue.m_AreaXLimit = rowLength;
        EXPECT_THAT(queue.GetPositionByIndex(spot), IsNear(position)) << spot;
    }
}

TEST(Queues, CloseUpOnePlaceAStepUntilTheFrontIsTaken) {
    // The places of those who leave, and the steps that the rest walk.
    const std::pair<std::vector<int>, int> cases[] = {{{0}, 1}, {{0, 1}, 2}, {{2}, 0}, {{0, 3}, 1}};
    for (const auto& [leaving, steps] : cases) {
        SCOPED_TRACE(steps);
        PuzzleRig rig(Convoy({}, "bbbbb"));
        Station& queue =
            **std::ranges::find_if(rig.quay->m_ItemBoxes, [](Ref<Station> each) { return !each->m_Items.empty(); });
        const auto queued = queue.m_Items;
        for (const int place : leaving) queue.ItemRemoved(*queued[place]);
        const float step = glm::distance(queue.GetPositionByIndex(0), queue.GetPositionByIndex(1)) / 20;
        rig.m_StepTime = step / 10;
        rig.RunFrames();
        const auto isInPlace = [&queue] {
            for (int i = 0; i < std::ssize(queue.m_Items); ++i) {
                if (glm::distance(queue.m_Items[i]->Object().LocalPosition(), queue.GetPositionByIndex(i)) > 1e-3f)
                    return false;
            }
            return true;
        };

        queue.RepositionItems(true);
        if (steps > 0) {
            EXPECT_FALSE(isInPlace());
            rig.Run(step * (static_cast<float>(steps) - 0.5f));
            EXPECT_TRUE(queue.IsClosingUp());
            rig.Run(step);
        }
        EXPECT_FALSE(queue.IsClosingUp());
        EXPECT_TRUE(isInPlace());
    }
}

TEST(Slots, TheLaneLeadsRoundTheBoard) {
    PuzzleRig rig(Convoy({{2, 'r', ""}}));
    const SlotsManager& quay = *rig.quay;
    const Vec3 leftBottom = quay.m_LeftBotPosition->Position(), leftTop = quay.m_LeftTopPosition->Position();
    const Vec3 rightBottom = quay.m_RightBotPosition->Position(), rightTop = quay.m_RightTopPosition->Position();
    const Vec3 berth = quay.m_Slots[1]->m_ParkingPosition->Position();
    const Vec3 turnOff(berth.x, 0, leftTop.z);
    const std::pair<Vec3, std::vector<Vec3>> cases[] = {
        {{1, 0, -3}, {{1, 0, leftBottom.z}, leftBottom, leftTop, turnOff, berth}},
        {{3.5f, 0, 0}, {{3.5f, 0, leftBottom.z}, rightBottom, rightTop, turnOff, berth}},
        {{-2, 0, 7}, {{leftTop.x, 0, 7}, leftTop, turnOff, berth}},
        {{5, 0, 7.5f}, {turnOff, berth}},
    };
    for (const auto& [start, path] : cases) {
        rig.Hold('a').Object().SetPosition(start);
        EXPECT_EQ(quay.GetDrivePath(rig.Hold('a'), *quay.m_Slots[1]), path);
    }
}

TEST(Slots, CoolDownFallsFromOneAtADepartureToZero) {
    TestWorld world;
    Slot& slot = world.Make<Slot>();
    world.Run(10);
    // Seconds of cool-down, seconds since the departure, and the value.
    const std::tuple<float, float, float> cases[] = {{0, 0, 0},         {0, 1, 0}, {1, 0, 1},
                                                     {1, 0.25f, 0.75f}, {1, 1, 0}, {2, 5, 0}};
    for (const auto& [coolDown, elapsed, value] : cases) {
        slot.m_RemoveDuration = coolDown;
        slot.m_RemoveTime = world.Now() - elapsed;
        EXPECT_FLOAT_EQ(slot.GetComparisonValue(), value) << coolDown << " s, " << elapsed << " s ago";
    }
}

TEST(Slots, ABoatAvoidsOneThatIsCoolingDownAndWaitsWhenNoneIsFree) {
    LevelFile level = Convoy({{2, '-', ""}, {2, 'r', ""}, {2, 'r', ""}, {2, 'r', ""}}, "", 2);
    level.rewardedSlots = 2;
    PuzzleRig rig(level);
    const auto parkedAt = [&](int slot) { return rig.quay->m_Slots[slot]->m_ParkedBus->Object().Name(); };
    EXPECT_EQ(rig.quay->m_Slots[0]->GetComparisonValue(), 0);

    rig.Slide('a');
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('a').IsCompleted(); }));
    rig.Play("bcd");
    EXPECT_EQ(parkedAt(0) + parkedAt(1), "cb");
    EXPECT_EQ(rig.board->GetCurrentBoatsInLevel(), 3);

    rig.quay->UnlockSlot();
    rig.Settle();
    EXPECT_EQ(parkedAt(2), "d");
    EXPECT_EQ(rig.quay->GetLockedSlotCount(), 1);
    EXPECT_EQ(rig.fails, 2);
}

TEST(FailCheck, FiresAfterTwoSecondsUnlessABoatFillsUp) {
    for (const bool usesMagnet : {false, true}) {
        PuzzleRig rig(Convoy({{2, 'r', "rrr"}, {2, 'b', "r"}}, "", 1));
        rig.Slide('a');
        ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('a').m_IsReady; }));
        rig.Run(1.9f);
        EXPECT_EQ(rig.fails, 0);
        if (usesMagnet) rig.UseMagnet();
        rig.Run(0.2f);
        EXPECT_EQ(rig.fails, usesMagnet ? 0 : 1);
    }
}

TEST(FailCheck, WaitsForABoatThatIsStillDrivingInOrUnloading) {
    for (const bool isDriving : {true, false}) {
        SCOPED_TRACE(isDriving ? "driving in" : "unloading");
        PuzzleRig rig(Convoy({{2, 'r', ""}, {2, 'b', "ggg"}}, "bbbb", 2));
        // A long drive, or a slow unloading, outlasts the countdown.
        SceneObject& farSlot = rig.quay->m_Slots[1]->Object();
        if (isDriving) farSlot.SetPosition(farSlot.Position() + Vec3(0, 0, 80));
        rig.quay->m_ItemMoveDelay = isDriving ? 0 : 1;
        rig.Play("a");
        rig.Slide('b');
        ASSERT_TRUE(rig.RunUntil([&] { return rig.quay->GetEmptySlots().empty(); }));
        rig.quay->CheckWinFail();
        rig.Run(2.1f);
        EXPECT_EQ(rig.Hold('b').m_IsReady, !isDriving);
        rig.Settle();
        EXPECT_FALSE(rig.Boat('b'));
        EXPECT_EQ(rig.fails, 0);
    }
}

TEST(Magnet, FillsParkedBoatsInSlotOrderAndWantsNobodyForAFullOne) {
    PuzzleRig rig(Convoy({{2, 'r', ""}, {3, 'r', ""}, {3, 'b', "rbrr"}, {2, '-', "rr"}}));
    EXPECT_FALSE(rig.UseMagnet());
    rig.Play("ab");
    EXPECT_TRUE(rig.UseMagnet());
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 4), "gone,r,b,gone, ");

    ByColor<int> required{{rig.Hold('c').m_Color, 0}};
    EXPECT_TRUE(rig.board->GetGridItemSourceContainers(required).empty());
}

TEST(Magnet, ABoatThatItEmptiesOnItsWayOutTakesNoSlot) {
    for (const float wait : {0.1f, 1.f}) {
        PuzzleRig rig(Convoy({{2, 'r', "rrr"}, {2, '-', "r"}}, "", 1));
        rig.Play("a");
        rig.Slide('b');
        rig.Run(wait);
        EXPECT_TRUE(rig.UseMagnet());
        rig.Run(1.5f);
        EXPECT_EQ(rig.quay->GetCount(), 0);
    }
}

TEST(ColourTables, FallBackOnTheFirstRowAndListEachBadPartnerOnce) {
    using enum ItemColor;
    ColorSettingSO table;
    table.m_ColorSettings = {{blue}, {red}};
    table.m_BadColorMatches = {{red, green}, {blue, red}, {red, green}};
    EXPECT_EQ(table.GetBadMatchingColors(red), (std::vector{green, blue}));
    EXPECT_EQ(table.GetBadMatchingColors(blue), std::vector{red});
    EXPECT_TRUE(table.GetBadMatchingColors(pink).empty());
    EXPECT_EQ(&table.GetColorSetting(red), &table.m_ColorSettings[1]);
    EXPECT_EQ(&table.GetColorSetting(pink), &table.m_ColorSettings[0]);
    TestWorld world;
    EXPECT_FALSE(table.GetPassengerItem(world, pink));
}

TEST(ColourShuffle, KeepsBadPairsApartForAsLongAsItCan) {
    const ColorSettingSO& table = Harbour::BoatColors();
    Random random(1);
    for (int round = 0; round < 100; ++round) {
        const int count = round % 2 == 0 ? 7 : 10;
        const std::vector levelColors(c_ItemPalette.begin(), c_ItemPalette.begin() + count);
        const ColorMap map = DrawShownColors(levelColors, table, random);
        std::set<ItemColor> shown;
        for (const ItemColor color : levelColors) shown.insert(ShownColor(map, color));
        ASSERT_EQ(std::ssize(shown), count);
        EXPECT_EQ(ShownColor(map, ItemColor::NA), ItemColor::NA);
        for (const auto [first, second] : table.m_BadColorMatches) {
            EXPECT_EQ(shown.contains(first) && shown.contains(second), count == 10);
        }
    }
}

}  // namespace
