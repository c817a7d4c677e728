/*
 * Takes boats from the board to a slot and out of the level again. TakeSlot reserves a slot before
 * the boat moves, FollowBusPath drives it along the points of GetDrivePath, and Park then starts
 * the unloading. A boat that finds no slot waits in WaitForSlot and goes through the same entry
 * method again. The offer's boat flies to its slot by tweens instead and skips Park. When a boat
 * is completed, ExitBus either sinks it or drives it away, and its object is destroyed at the end.
 */
#include "core/Layers.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/quay/Slot.h"
#include "puzzle/quay/SlotsManager.h"

namespace {

constexpr float c_ArrivalSpeed = 30;
constexpr float c_DepartureSpeed = 40;
constexpr float c_TurnDuration = 0.15f;
constexpr float c_LaneReach = 2;      // A boat this near to the top or bottom lane goes straight onto it.
constexpr float c_ExitDistance = 30;  // Beyond the lane's top right corner.

constexpr float c_SinkDepth = 5;
constexpr float c_SinkDuration = 3;
constexpr Vec3 c_SunkAngles{317, 359, 334};

constexpr Vec3 c_ExtraBoatMooring{0, 1, -2};
constexpr float c_ExtraBoatTurnDuration = 1;
constexpr float c_ExtraBoatFlightDuration = 2;
constexpr float c_ExtraBoatPause = 2;
constexpr float c_ExtraBoatExitHeight = 2;

}  // namespace

void SlotsManager::AddContainer(Container& bus) {
    if (bus.IsCompleted()) return;  // The magnet emptied it while it waited.
    const Ref<Slot> slot = TakeSlot(bus, &SlotsManager::AddContainer);
    if (!slot) return;
    bus.SetBoatAndPassengersLayer(Layers::c_Default);
    StartSequence(FollowBusPath(
        bus, GetDrivePath(bus, *slot), false, [this, &bus] { Park(bus); }, c_ArrivalSpeed, 0));
}

void SlotsManager::AddExtraPassengersContainer(Container& boat) {
    SceneObject& object = boat.Object();
    Tween::KillAll(object);
    object.SetParent(LevelRoot());
    const Ref<Slot> slot = TakeSlot(boat, &SlotsManager::AddExtraPassengersContainer);
    if (!slot) return;

    const Quat heading = LookRotation(slot->Object().Position() - object.Position());
    Tween::Rotate(object, heading, c_ExtraBoatTurnDuration).Eased(Ease::InOutSine);
    // It comes from the offer's corner, which is scaled to fit the screen, and takes the quay's size on its way.
    Tween::Scale(object, 1, c_ExtraBoatFlightDuration);
    Tween::MoveLocal(object, c_ExtraBoatMooring, c_ExtraBoatFlightDuration).OnComplete([this, &boat] {
        UnloadBus(boat);
        boat.Object().SetParent(LevelRoot());
    });
}

void SlotsManager::ExitBus(Container& bus) {
    if (bus.m_Color == ItemColor::colorless) {
        Sink(bus);
    } else if (bus.m_Color == ItemColor::extraPassengers) {
        // UnloadBus sets m_UnloadingDuration before it completes the boat, so the boat stays until
        // its passengers have had time to leave: 30 of them at 0.1 seconds hold it for 3 seconds,
        // 10 for the minimum of 2.
        DriveAway(bus, c_ExtraBoatExitHeight, std::max(c_ExtraBoatPause, m_UnloadingDuration));
    } else {
        bus.Object().SetParent(LevelRoot());
        DriveAway(bus, 0, 0);
    }
    CheckWin();
}

std::vector<Vec3> SlotsManager::GetDrivePath(const Container& bus, const Slot& slot) const {
    const Vec3 from = bus.Object().Position();
    const Vec3 leftBottom = m_LeftBotPosition->Position();
    const Vec3 rightBottom = m_RightBotPosition->Position();
    const float topLane = m_LeftTopPosition->Position().z;
    const bool goesLeft = std::abs(from.x - leftBottom.x) < std::abs(from.x - rightBottom.x);
    const Vec3 topCorner = (goesLeft ? m_LeftTopPosition : m_RightTopPosition)->Position();

    std::vector<Vec3> path;
    // With the lane's bottom at z -10, its top at 10 and its left side at x -6, a boat at x -2, z
    // -9 passes (-2, -10), (-6, -10) and (-6, 10). From z 0 it goes sideways to (-6, 0) and then
    // up; from z 9 it needs no corner. The left corners give the z of both lanes, so the right
    // ones have to lie level with them.
    if (leftBottom.z > from.z - c_LaneReach) {
        path = {{from.x, 0, leftBottom.z}, goesLeft ? leftBottom : rightBottom, topCorner};
    } else if (topLane > from.z + c_LaneReach) {
        path = {{topCorner.x, 0, from.z}, topCorner};
    }
    path.emplace_back(slot.m_PassengerEnterPosition->Position().x, 0, topLane);
    path.push_back(slot.m_ParkingPosition->Position());
    return path;
}

TimedSequence SlotsManager::FollowBusPath(Ref<Container> bus, std::vector<Vec3> path, bool isFlipped, Action onComplete,
                                          float speed, float delay) {
    if (delay > 0) co_await Seconds(delay);
    Quat heading = bus->Object().Rotation();
    for (const Vec3 end : path) {
        const Vec3 start = bus->Object().Position();
        const float duration = glm::distance(start, end) / speed;
        // A leg without length has no direction to look in, so the previous heading stays.
        if (duration > 0) heading = LookRotation(isFlipped ? start - end : end - start);
        for (float time = 0; time < duration;) {
            SceneObject& object = bus->Object();
            object.SetRotation(Nlerp(object.Rotation(), heading, Clamp01(time / c_TurnDuration)));
            object.SetPosition(Lerp(start, end, time / duration));
            time += FrameTime();
            co_await NextFrame();
        }
        // The last frame of a leg stops short of its end, and the next leg measures from where the
        // boat is.
        bus->Object().SetPosition(end);
    }
    // The last leg may have been too short to finish the turn, and a boat must not park askew.
    bus->Object().SetRotation(heading);
    Invoke(onComplete);
}

Ref<Slot> SlotsManager::TakeSlot(Container& boat, void (SlotsManager::*retry)(Container&)) {
    const auto free = GetEmptySlots();
    if (free.empty()) {
        m_WaitsForSlot.push_back(StartSequence(WaitForSlot(boat, retry)));
        return {};
    }
    // The lowest value wins, and the first slot among equals: of 0.4, 0 and 0 the second is taken.
    const Ref<Slot> slot = std::ranges::min(free, {}, &Slot::GetComparisonValue);
    boat.m_IsReady = false;
    // Occupying the slot before the drive keeps a second boat from choosing it meanwhile.
    slot->AddContainer(boat);
    return slot;
}

// Each waiting boat runs its own wait. The first to see a single empty slot takes it within the
// same step, so the others find none and go on waiting.
TimedSequence SlotsManager::WaitForSlot(Ref<Container> boat, void (SlotsManager::*retry)(Container&)) {
    do {
        co_await NextFrame();
        if (!boat) co_return;
    } while (GetEmptySlots().empty());
    (this->*retry)(*boat);
}

void SlotsManager::Park(Container& bus) {
    bus.StopMovingAnimation();
    // Set before UnloadBus, which looks for seats among the boats that are ready.
    bus.m_IsReady = true;
    bus.SetAllChairStatus();
    UnloadBus(bus);
}

void SlotsManager::Sink(Container& bus) {
    SceneObject& object = bus.Object();
    bus.DisableArrow();
    if (const Ref<GridItem> boardSide = object.Get<GridItem>()) boardSide->Sink();
    object.SetParent(LevelRoot());
    Tween::Move(object, Axis::Y, -c_SinkDepth, c_SinkDuration).Relative().Eased(Ease::InOutSine);
    Tween::Rotate(object, Euler(c_SunkAngles), c_SinkDuration).Eased(Ease::InOutSine).OnComplete([&object] {
        object.Destroy();
    });
}

void SlotsManager::DriveAway(Container& bus, float height, float delay) {
    const Vec3 corner = m_RightTopPosition->Position();
    // First to the top lane at the boat's own x, then past the right corner: with that corner at x
    // 6, the boat vanishes at 36.
    std::vector<Vec3> path{{bus.Object().Position().x, height, corner.z}, corner + Vec3(c_ExitDistance, height, 0)};
    bus.StartMovingAnimation();
    StartSequence(FollowBusPath(
        bus, std::move(path), true, [&bus] { bus.Object().Destroy(); }, c_DepartureSpeed, delay));
}
