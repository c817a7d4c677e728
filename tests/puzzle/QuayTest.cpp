/*
 * Tests what happens once boats leave the board: how they drive to a slot, who boards which boat,
 * how queues close up, and when a level counts as failed. Most tests build a row of boats with
 * Convoy, play them through PuzzleRig, and compare a short text of who ended up where. Others skip
 * the drive with Park, or follow a boat frame by frame with Track to measure its path, speed and
 * time. The colour tables and the shuffle of shown colours are checked last, without a level.
 */
#include <set>

#include "PuzzleRig.h"
#include "puzzle/colors/ColorShuffle.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/quay/BoatSeat.h"
#include "scenes/harbour/ColorTables.h"

namespace {

// A boat to be sent to the quay. It has two seats per unit of length, so a length of 2 with "rrr"
// leaves one seat free. The passengers are written as initials, front first.
struct Arrival {
    int length;
    char color;
    const char* passengers;
};

/// Boats 'a', 'b'... side by side, each free to leave. Two more stay, and give green and blue their queues.
LevelFile Convoy(const std::vector<Arrival>& arrivals, std::string_view waiting = {}, int slots = 4) {
    LevelFile level = MakeLevel({});
    for (const auto& [length, color, passengers] : arrivals) {
        // The lane is the number of boats so far, which gives both the column and the letter: the
        // third arrival is 'c' in column 2. Columns 6 and 7 are taken below, so there is room for
        // six arrivals.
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

/// Puts the boats into the first slots as if they had driven there.
void Park(PuzzleRig& rig, std::string_view ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Container& boat = rig.Hold(ids[i]);
        rig.quay->m_Slots[i]->AddContainer(boat);
        boat.m_IsReady = true;
        boat.SetAllChairStatus();
    }
}

/// Where a boat is, a frame at a time, until it has been destroyed.
struct Track {
    std::vector<Vec3> positions;
    Quat lastRotation = c_NoRotation;

    Track(PuzzleRig& rig, Ref<Container> boat, const std::function<bool()>& isDone = {}) {
        // The Ref turns false when the boat is destroyed, which ends the track. An optional
        // condition can end it earlier, and the limit of 10000 frames stops it for a boat that
        // never leaves.
        while (boat && !(isDone && isDone()) && positions.size() < 10000) {
            positions.push_back(boat->Object().Position());
            lastRotation = boat->Object().Rotation();
            rig.RunFrames();
        }
    }
    // One position is stored per frame, so their number times the step is the time that has
    // passed.
    float Seconds(float step) const { return static_cast<float>(positions.size()) * step; }
    float TopSpeed(float step) const {
        float top = 0;
        for (std::size_t i = 1; i < positions.size(); ++i)
            top = std::max(top, glm::distance(positions[i - 1], positions[i]) / step);
        return top;
    }
};

TEST(Boarding, PassengersEndUpWhereTheRulesSendThem) {
    struct Case {
        const char* name;
        std::vector<Arrival> arrivals;
        const char* waiting;
        const char* outcome;
    };
    // Fuller means fewer free seats, not more passengers. In the second case 'a' has one of four
    // seats taken and three free, while 'b' has two of eight taken and six free, so both red ones
    // of 'b' move to 'a'. In the fourth, 'b' first draws two from 'a' and then one from 'c', which
    // makes four, and both 'b' and 'c' leave.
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
        // Plays as many letters as there are arrivals, and leaves 'y' and 'z' on the board.
        rig.Play(std::string_view("abc").substr(0, test.arrivals.size()));
        EXPECT_EQ(Outcome(rig, test.arrivals.size()), test.outcome);
    }
}

TEST(Boarding, ThePassServesFirstTheBoatsThatItCanFill) {
    PuzzleRig rig(Convoy({{3, 'r', "rr"}, {2, 'r', "rr"}}, "rrr"));
    // Noted before boarding, to tell the three red passengers apart by their place in the queue.
    const auto queued = rig.board->GetStationItems();
    Park(rig, "ab");
    // 'a' lacks four passengers and 'b' two, with three waiting. Only 'b' can be filled, so it
    // takes the first two although it parks in the later slot, and 'a' gets the third.
    rig.quay->LoadContainers();

    EXPECT_EQ(rig.Hold('b').m_Items.at(2), queued[0]);
    EXPECT_EQ(rig.Hold('b').m_Items.at(3), queued[1]);
    EXPECT_EQ(rig.Hold('a').m_Items.at(2), queued[2]);
    // The seats are assigned at once, but the boat counts as completed only when its passengers
    // have arrived.
    EXPECT_FALSE(rig.Hold('b').IsCompleted()) << "until the last one has landed";
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 2), "rrr,gone, ");
    std::string markers;
    // A marker shows on a free seat. With three of six seats taken, the first three markers are on
    // and the last three off.
    for (const auto& seat : rig.Hold('a').m_BoatSeats) markers += seat->m_SeatModel->IsActive() ? 'o' : '.';
    EXPECT_EQ(markers, "ooo...");
}

TEST(Boarding, ABoatThatCanBeFilledGoesBeforeAFullerOneThatCannot) {
    // Five red passengers in all: enough for 'a' with its four seats, not for 'b' with its six, which has fewer free.
    PuzzleRig rig(Convoy({{2, 'r', "r"}, {3, 'r', "rrrr"}}));
    Park(rig, "ab");
    // 'a' lacks three and draws them from the four aboard 'b', which keeps one.
    rig.quay->LoadContainers();
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 2), "gone,r, ");
}

TEST(Boarding, QueueMovesGoFirstAndThePassComesOneStepAfterTheLastMove) {
    PuzzleRig rig(Convoy({{2, 'b', "bbb"}, {2, 'r', "bbr"}}, "r"));
    rig.Play("a");
    // Half a second between moves spreads them out far enough to see their order.
    rig.quay->m_ItemMoveDelay = 0.5f;
    const auto aboard = rig.Hold('b').GetItems();
    // Just one red passenger waits, so the one queue that is not empty is his.
    Item& queued = *(*std::ranges::find_if(rig.quay->m_ItemBoxes, [](Ref<Station> each) {
                        return !each->m_Items.empty();
                    }))->m_Items.at(0);
    rig.Slide('b');
    // The times below count from here, since the moves begin when the boat is ready.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('b').m_IsReady; }));

    // The first blue passenger takes the last seat of 'a', the second goes to its queue, and the red one stays.
    const std::vector<Ref<Item>> moving{aboard[0], aboard[1], queued};
    std::vector<Vec3> starts;
    for (const Ref<Item>& passenger : moving) starts.push_back(passenger->Object().Position());
    const auto movers = [&] {
        std::string seen;
        // A small distance is allowed before a passenger counts as moving, so that slight motion
        // on the spot does not.
        for (std::size_t i = 0; i < moving.size(); ++i)
            seen += glm::distance(moving[i]->Object().Position(), starts[i]) > 0.05f ? 'm' : '.';
        return seen;
    };
    // The checks fall between the starts at 0, 0.5 and 1 second: first the move to the queue, then
    // the one into 'a', and one step later the pass that fetches the waiting red passenger.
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
    // Both callbacks write to the same text, so "hop" alone shows that the first never ran and the
    // second ran once.
    std::string landings;
    passenger.MoveToLocalPosition({4, 0, 0}, c_NoRotation, true, {}, 0, [&] { landings += "jump"; });
    passenger.StartSequence(passenger.MoveToLocalPositionSequence({0, 0, 4}, {}, 0.15f, [&] { landings += "hop"; }));
    rig.Run(0.14f);
    EXPECT_NEAR(passenger.Object().LocalPosition().y, passenger.m_JumpHeight, 0.1f);
    rig.Settle();
    EXPECT_EQ(landings, "hop");
    EXPECT_THAT(passenger.Object().LocalPosition(), IsNear(Vec3(0, 0, 4)));
    // A move cut off midway must not leave the passenger stretched or shrunk.
    EXPECT_THAT(passenger.Object().LocalScale(), IsNear(c_One));
}

TEST(Boats, AGlideThatCutsAJumpAboardShortSkipsItsLanding) {
    PuzzleRig rig(Convoy({{2, 'r', ""}}, "r"));
    Park(rig, "a");
    Container& boat = rig.Hold('a');
    Item& passenger = *rig.board->GetStationItems().at(0);
    bool hasLanded = false;
    boat.AddItem(passenger, 0, [&] { hasLanded = true; });
    // Three frames are enough to have the passenger in the air when the sorting starts its own
    // move.
    rig.RunFrames(3);
    boat.SortItems();
    rig.Settle();

    EXPECT_FALSE(hasLanded);
    // Sitting down is part of the landing, so a passenger whose jump was replaced reaches his seat
    // on his feet.
    EXPECT_FALSE(passenger.m_SittingModel->IsActive()) << "it still stands, as it did in the queue";
    // A lone passenger ends up on the last of the four seats, and the marker of that seat is the
    // one that is off.
    EXPECT_THAT(passenger.Object().LocalPosition(), IsNear(boat.m_SlotsParent->Child(3).LocalPosition()));
    std::string markers;
    for (const auto& seat : boat.m_BoatSeats) markers += seat->m_SeatModel->IsActive() ? 'o' : '.';
    EXPECT_EQ(markers, "ooo.");
}

TEST(Queues, SnakeFromRowToRow) {
    TestWorld world;
    Station& queue = world.Make<Station>();
    queue.m_AreaOrigin = {10, 1, 20};
    queue.m_AreaGap = {2, 3};
    const std::tuple<int, int, Vec3> cases[] = {{4, 0, {10, 1, 20}}, {4, 3, {16, 1, 20}}, {4, 4, {16, 1, 23}},
                                                {4, 7, {10, 1, 23}}, {4, 8, {10, 1, 26}}, {0, 9, {28, 1, 20}}};
    // Odd rows run backwards. With rows of four, spot 4 is the first of row 1 and stands at the
    // far end: x = 10 + 3 * 2 = 16 and z = 20 + 3 = 23. A row length of 0 means one endless row,
    // so spot 9 is at x = 10 + 9 * 2 = 28.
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
        // A copy, because the queue's own list shifts with each removal while the places in the
        // table refer to the full queue.
        const auto queued = queue.m_Items;
        for (const int place : leaving) queue.ItemRemoved(*queued[place]);
        // The time for one place at a walking speed of 20 units a second.
        const float step = glm::distance(queue.GetPositionByIndex(0), queue.GetPositionByIndex(1)) / 20;
        // Ten frames to a step, so that the half steps below fall on whole frames.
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
            // Stops half a step before the end, and the next run goes half a step past it. For two
            // steps that is 1.5 and then 2.5.
            rig.Run(step * (static_cast<float>(steps) - 0.5f));
            EXPECT_TRUE(queue.IsClosingUp());
            rig.Run(step);
        }
        EXPECT_FALSE(queue.IsClosingUp());
        EXPECT_TRUE(isInPlace());
    }
}

TEST(Queues, APassengerStillJumpingInWhenTheQueueClosesUpLandsOnItsNewSpot) {
    PuzzleRig rig(Convoy({}, "bbbb"));
    Station& queue =
        **std::ranges::find_if(rig.quay->m_ItemBoxes, [](Ref<Station> each) { return !each->m_Items.empty(); });
    Item& newcomer = *queue.m_Items.back();
    queue.ItemRemoved(newcomer);
    // Takes the last passenger out and lets him jump back in, so that he is in the air when the
    // front one leaves.
    queue.Enqueue(newcomer, 0);
    rig.RunFrames(3);
    // His goal moves from place 3 to place 2 during the jump, and he has to land on the new one.
    queue.ItemRemoved(*queue.m_Items.front());
    queue.RepositionItems(true);
    rig.Settle();

    ASSERT_EQ(queue.m_Items.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(queue.m_Items[i]->Object().LocalPosition(), IsNear(queue.GetPositionByIndex(i))) << i;
}

TEST(Queues, APassengerWhoJoinsWhileTheQueueClosesUpWalksNoFurtherThanItsPlace) {
    PuzzleRig rig(Convoy({}, std::string(30, 'b')));
    Station& queue =
        **std::ranges::find_if(rig.quay->m_ItemBoxes, [](Ref<Station> each) { return !each->m_Items.empty(); });
    const auto queued = queue.m_Items;
    for (int i = 0; i < 29; ++i) queue.ItemRemoved(*queued[i]);
    queue.RepositionItems(true);  // The last one walks up 29 places, for longer than a jump takes.
    Item& newcomer = *queued[0];
    // Joins behind the one who is still walking, so his place is number 1 from the start and does
    // not change.
    queue.Enqueue(newcomer, 0);
    const Vec3 spot = queue.Object().Position() + queue.GetPositionByIndex(1);
    float farthest = 0;
    while (queue.IsClosingUp()) {
        rig.RunFrames();
        // Measured only between his own moves, since a jump takes him away from the spot anyway. A
        // queue that walked him up along with the others would show here.
        if (!newcomer.IsMoving()) farthest = std::max(farthest, glm::distance(newcomer.Object().Position(), spot));
    }
    EXPECT_LT(farthest, 1e-3f) << "it landed on its spot and stayed there";
}

TEST(Slots, TheLaneLeadsRoundTheBoard) {
    PuzzleRig rig(Convoy({{2, 'r', ""}}));
    const SlotsManager& quay = *rig.quay;
    const Vec3 leftBottom = quay.m_LeftBotPosition->Position(), leftTop = quay.m_LeftTopPosition->Position();
    const Vec3 rightBottom = quay.m_RightBotPosition->Position(), rightTop = quay.m_RightTopPosition->Position();
    const Vec3 berth = quay.m_Slots[1]->m_ParkingPosition->Position();
    // The point of the top lane level with the berth, where a boat leaves the lane.
    const Vec3 turnOff(berth.x, 0, leftTop.z);
    // A boat below the board goes down to the bottom lane and round by the nearer side: from x = 1
    // by the left, from x = 3.5 by the right. One at the left edge joins the side lane at its own
    // height, and one at the top goes straight to the turn-off.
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

TEST(Slots, BoatsDriveInAtThirtyAndLeaveAtFortyForThirtyBeyondTheTopRightCorner) {
    PuzzleRig rig(Convoy({{2, 'r', "rrrr"}}));
    Container& boat = rig.Hold('a');
    rig.Slide('a');
    // The slot is given to the boat when it sets out, so this is the start of the drive and not
    // its end.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.quay->m_Slots[0]->m_ParkedBus == Ref(boat); }));
    const Track arrival(rig, boat, [&] { return boat.m_IsReady; });
    EXPECT_NEAR(arrival.TopSpeed(rig.m_StepTime), 30, 0.3f);
    EXPECT_THAT(boat.Object().Forward(), IsNear(c_Forward)) << "it parks square, however short its last leg";

    // Full of its own colour, it leaves as soon as it has parked: up to the top lane, and off to the right.
    ASSERT_TRUE(boat.IsCompleted());
    // The slot is given up before the boat has driven away, so another can be sent there without
    // waiting for it to be destroyed.
    EXPECT_EQ(rig.quay->GetEmptySlots().size(), 4u) << "its berth is free as it sets off";
    const Vec3 corner = rig.quay->m_RightTopPosition->Position();
    const Vec3 parked = boat.Object().Position();
    const Vec3 onLane(parked.x, 0, corner.z), exit = corner + Vec3(30, 0, 0);
    const Track departure(rig, boat);
    EXPECT_NEAR(departure.TopSpeed(rig.m_StepTime), 40, 0.4f);
    // The whole way at full speed, with no time spent on gathering or losing it.
    EXPECT_NEAR(departure.Seconds(rig.m_StepTime), (glm::distance(parked, onLane) + glm::distance(onLane, exit)) / 40,
                0.05f);
    // The last position is from the frame before the boat was destroyed, so it may lie short of
    // the exit by one frame's way.
    EXPECT_LT(glm::distance(departure.positions.back(), exit), 0.5f);
}

TEST(Slots, AColourlessBoatSinksFiveUnitsInThreeSeconds) {
    PuzzleRig rig(Convoy({{2, '-', ""}}));
    Container& boat = rig.Hold('a');
    rig.Slide('a');
    ASSERT_TRUE(rig.RunUntil([&] { return boat.IsCompleted(); }));
    const Vec3 parked = boat.Object().Position();
    const Track sinking(rig, boat);
    EXPECT_NEAR(sinking.Seconds(rig.m_StepTime), 3, 0.03f);
    EXPECT_LT(glm::distance(sinking.positions.back(), parked - Vec3(0, 5, 0)), 0.05f);
    // A quaternion and its negative are the same rotation, so the product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(sinking.lastRotation, Euler(317, 359, 334))), 1, 1e-5f);
}

TEST(Slots, TheExtraBoatLeavesAtHeightTwoOnceItsPassengersHaveLeftIt) {
    // The pause is two seconds, or longer while passengers still wait aboard for their turn to jump.
    for (const float stagger : {0.01f, 0.1f}) {
        SCOPED_TRACE(stagger);
        PuzzleRig rig;
        rig.levelNumber = 15;
        rig.Load(Convoy({{2, 'r', ""}}));
        rig.quay->m_ItemMoveDelay = stagger;
        // Gives the offer time to bring its boat in before it is claimed.
        rig.Run(3);
        const Ref<Container> boat = rig.offers->m_Passengers->m_ExtraPassengersContainer;
        const auto passengers = boat->GetItems();
        ASSERT_FALSE(passengers.empty());
        rig.ClaimExtraBoat();
        ASSERT_TRUE(rig.RunUntil([&] { return boat->IsCompleted(); }));

        std::vector<Vec3> aboard;
        for (const Ref<Item>& passenger : passengers) aboard.push_back(passenger->Object().Position());
        const Vec3 moored = boat->Object().Position();
        EXPECT_THAT(boat->Object().Scale(), IsNear(rig.quay->m_Slots[0]->m_ContainerParent->Scale()))
            << "it has the size of the quay's boats, not of the offer's corner";
        // Ends with the first frame in which the boat has moved, so the track holds the pause and
        // nothing of the drive.
        const Track pause(rig, boat, [&] { return glm::distance(boat->Object().Position(), moored) > 1e-4f; });
        EXPECT_NEAR(pause.Seconds(rig.m_StepTime), std::max(2.f, static_cast<float>(passengers.size()) * stagger),
                    0.03f);
        for (std::size_t i = 0; i < passengers.size(); ++i)
            EXPECT_GT(glm::distance(passengers[i]->Object().Position(), aboard[i]), 1e-4f) << "still aboard: " << i;

        const Vec3 corner = rig.quay->m_RightTopPosition->Position();
        // Starts where the pause ended and follows the boat until it is gone.
        const Track departure(rig, boat);
        EXPECT_NEAR(departure.TopSpeed(rig.m_StepTime), 40, 0.4f);
        EXPECT_LT(glm::distance(departure.positions.back(), corner + Vec3(30, 2, 0)), 0.5f);
    }
}

TEST(Slots, CoolDownFallsFromOneAtADepartureToZero) {
    TestWorld world;
    Slot& slot = world.Make<Slot>();
    // Moves the clock on, so that a departure five seconds ago does not fall before zero.
    world.Run(10);
    // Seconds of cool-down, seconds since the departure, and the value.
    const std::tuple<float, float, float> cases[] = {{0, 0, 0},         {0, 1, 0}, {1, 0, 1},
                                                     {1, 0.25f, 0.75f}, {1, 1, 0}, {2, 5, 0}};
    // The value is the part of the cool-down still to come: 0.25 of 1 second gone leaves 0.75. It
    // stops at 0 when more time has passed, and is 0 without any cool-down, where a division would
    // have no meaning.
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
    // 'a' is empty and colourless, so it completes on arrival and leaves slot 0 cooling down.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Hold('a').IsCompleted(); }));
    rig.Play("bcd");
    // Both slots were free for 'b', which took slot 1 and avoided the one just left. 'c' then had
    // no choice but slot 0, and 'd' found nothing.
    EXPECT_EQ(parkedAt(0) + parkedAt(1), "cb");
    EXPECT_EQ(rig.board->GetCurrentBoatsInLevel(), 3);

    // Nobody slides 'd' again: the opened slot is enough to bring it in.
    rig.quay->UnlockSlot();
    rig.Settle();
    EXPECT_EQ(parkedAt(2), "d");
    EXPECT_EQ(rig.quay->GetLockedSlotCount(), 1);
    EXPECT_EQ(rig.fails, 2);
}

TEST(FailCheck, FiresAfterTwoSecondsUnlessABoatFillsUp) {
    for (const bool usesMagnet : {false, true}) {
        // With one slot 'a' blocks the quay, one passenger short. The red one it needs sits in
        // 'b', still on the board, where only the magnet can reach him.
        PuzzleRig rig(Convoy({{2, 'r', "rrr"}, {2, 'b', "r"}}, "", 1));
        rig.Slide('a');
        // The two seconds begin when the boat is ready, so the 1.9 and 2.1 seconds are counted
        // from here.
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
        // At 30 units a second, 80 more units take about 2.7 seconds, against a countdown of two.
        if (isDriving) farSlot.SetPosition(farSlot.Position() + Vec3(0, 0, 80));
        rig.quay->m_ItemMoveDelay = isDriving ? 0 : 1;
        rig.Play("a");
        rig.Slide('b');
        ASSERT_TRUE(rig.RunUntil([&] { return rig.quay->GetEmptySlots().empty(); }));
        // Starts the countdown with both slots taken, at a moment when 'b' can still change the
        // outcome.
        rig.quay->CheckWinFail();
        rig.Run(2.1f);
        // Confirms that the two seconds ended in the intended phase: still driving, or parked and
        // busy with its passengers.
        EXPECT_EQ(rig.Hold('b').m_IsReady, !isDriving);
        rig.Settle();
        // Once the green ones are off, the four waiting blue passengers fill 'b', so the level was
        // never stuck.
        EXPECT_FALSE(rig.Boat('b'));
        EXPECT_EQ(rig.fails, 0);
    }
}

TEST(Magnet, FillsParkedBoatsInSlotOrderAndWantsNobodyForAFullOne) {
    PuzzleRig rig(Convoy({{2, 'r', ""}, {3, 'r', ""}, {3, 'b', "rbrr"}, {2, '-', "rr"}}));
    // No boat is parked yet, so there is no colour to ask for.
    EXPECT_FALSE(rig.UseMagnet());
    rig.Play("ab");
    // 'c' has three red passengers and 'd' two. 'a' in the first slot takes four of the five and
    // leaves, and 'b' gets the last. 'c' keeps its blue one, and the emptied 'd' goes.
    EXPECT_TRUE(rig.UseMagnet());
    rig.Settle();
    EXPECT_EQ(Outcome(rig, 4), "gone,r,b,gone, ");

    // A colour that is listed with a need of zero must be treated like one that is not listed.
    ByColor<int> required{{rig.Hold('c').m_Color, 0}};
    EXPECT_TRUE(rig.board->GetGridItemSourceContainers(required).empty());
}

TEST(Magnet, ABoatThatItEmptiesOnItsWayOutTakesNoSlot) {
    // The magnet strikes at two different moments of the way out, and the result has to be the
    // same.
    for (const float wait : {0.1f, 1.f}) {
        PuzzleRig rig(Convoy({{2, 'r', "rrr"}, {2, '-', "r"}}, "", 1));
        rig.Play("a");
        rig.Slide('b');
        rig.Run(wait);
        // The red passenger of 'b' is the fourth for 'a', which leaves full, while 'b' has nothing
        // left to bring to the quay.
        EXPECT_TRUE(rig.UseMagnet());
        rig.Run(1.5f);
        EXPECT_EQ(rig.quay->GetCount(), 0);
    }
}

TEST(ColourTables, FallBackOnTheFirstRowAndListEachBadPartnerOnce) {
    using enum ItemColor;
    ColorSettingSO table;
    table.m_ColorSettings = {{blue}, {red}};
    // A pair counts for both of its colours. Red meets green in the first row and blue in the
    // second, and the repeated row adds nothing, so its partners are green and blue in that order.
    table.m_BadColorMatches = {{red, green}, {blue, red}, {red, green}};
    EXPECT_EQ(table.GetBadMatchingColors(red), (std::vector{green, blue}));
    EXPECT_EQ(table.GetBadMatchingColors(blue), std::vector{red});
    EXPECT_TRUE(table.GetBadMatchingColors(pink).empty());
    // Compares addresses, to show that the rows themselves are returned and that an unlisted
    // colour gets the first one.
    EXPECT_EQ(&table.GetColorSetting(red), &table.m_ColorSettings[1]);
    EXPECT_EQ(&table.GetColorSetting(pink), &table.m_ColorSettings[0]);
    TestWorld world;
    EXPECT_FALSE(table.GetPassengerItem(world, pink));
}

TEST(ColourShuffle, KeepsBadPairsApartForAsLongAsItCan) {
    const ColorSettingSO& table = Harbour::BoatColors();
    // A fixed seed makes the hundred draws the same in each run.
    Random random(1);
    for (int round = 0; round < 100; ++round) {
        // Seven colours leave enough choice to avoid the bad pairs, while ten leave none.
        // Alternating the two covers both in fifty rounds each.
        const int count = round % 2 == 0 ? 7 : 10;
        const std::vector levelColors(c_ItemPalette.begin(), c_ItemPalette.begin() + count);
        const ColorMap map = DrawShownColors(levelColors, table, random);
        std::set<ItemColor> shown;
        for (const ItemColor color : levelColors) shown.insert(ShownColor(map, color));
        // As many shown colours as level colours means that no two of them were given the same
        // one.
        ASSERT_EQ(std::ssize(shown), count);
        EXPECT_EQ(ShownColor(map, ItemColor::NA), ItemColor::NA);
        for (const auto [first, second] : table.m_BadColorMatches) {
            // With seven colours no bad pair may appear together. With ten both partners of each
            // pair must be there, since the draw may not drop a colour to avoid them.
            EXPECT_EQ(shown.contains(first) && shown.contains(second), count == 10);
        }
    }
}

}  // namespace
