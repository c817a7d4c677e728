#pragma once

#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Template.h"
#include "puzzle/quay/Container.h"

class GridItem;
class Slot;
class Station;
struct ColorSettingSO;

/// The quay of one level: its slots, its queues, and the lane round the board that leads to them. Its object lies
/// directly under the level's root.
class SlotsManager : public SingletonBehaviour<SlotsManager> {
public:
    /// Every slot has stayed blocked for two seconds.
    static inline StaticEvent<> OnFail;
    /// A boat has begun to depart.
    static inline StaticEvent<> OnCheckWin;

    Ref<Transform> m_SlotsParent;
    std::vector<Ref<Slot>> m_Slots;  ///< Collected by `Initialize`.
    Ref<Transform> m_BoxesParent;
    std::vector<Ref<Station>> m_ItemBoxes;  ///< Collected at first use.
    float m_ItemMoveDelay = 0;              ///< Seconds from one passenger's move to the next one's.
    Ref<Transform> m_LeftBotPosition;       ///< The lane's corners.
    Ref<Transform> m_LeftTopPosition;
    Ref<Transform> m_RightBotPosition;
    Ref<Transform> m_RightTopPosition;
    const ColorSettingSO* m_ColorSettingSO = nullptr;
    Template m_BoxTemplate;  ///< What an editor makes queues from, how many, and how far apart.
    int m_BoxCount = 0;
    float m_BoxGap = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    void Initialize();
    /// Shuffles the colours of the level's boats, passengers and queues, and registers the waiting passengers.
    ColorMap SetupRandomColors();
    /// Whether anything would still happen with no touch: a boat or a passenger is under way, or a boarding pass, a
    /// slot's cool-down or the countdown to a fail is pending. It walks the level: not for every frame of play.
    bool IsBusy() const;

    // Slots

    /// Unlocked, with no boat.
    std::vector<Ref<Slot>> GetEmptySlots() const;
    /// The boats that are parked and ready.
    std::vector<Ref<Container>> GetContainers() const;
    /// The boats of the board that have a slot, whether or not they have reached it.
    std::vector<Ref<GridItem>> GetStationBuses() const;
    int GetCount() const;
    int GetLockedSlotCount() const;
    /// Opens the first slot that a video would.
    void UnlockSlot();

    // Driving

    /// Drives a boat to a slot, as soon as one is free.
    void AddContainer(Container& bus);
    /// The same for the offer's boat, which from this call on belongs to the level.
    void AddExtraPassengersContainer(Container& boat);
    void ExitBus(Container& bus);
    std::vector<Vec3> GetDrivePath(const Container& bus, const Slot& slot) const;
    /// A flipped boat goes stern first.
    TimedSequence FollowBusPath(Ref<Container> bus, std::vector<Vec3> path, bool isFlipped, Action onComplete,
                                float speed, float delay);

    // Passengers

    /// The queue of a colour, or else the catch-all queue, or else the first.
    Station& GetBox(ItemColor color);
    /// For building a level: the shuffle registers the passenger later.
    void AddItem(Item& item);
    void UnloadBus(Container& bus);
    /// The boarding pass. It ends with the fail test.
    void LoadContainers();
    TimedSequence LoadContainersDelayedSequence(float delay);
    static Ref<Container> GetContainerWithItem(Item& item, const std::vector<Ref<Container>>& containers);
    Ref<Station> GetStationsWithItem(Item& item, const std::vector<Ref<Container>>& containers);
    /// The free seats of the parked boats.
    ByColor<int> GetRequiredItemColorsInBoats() const;
    void PullItemsToStationBoats(PassengerSources sources);
    /// Those still waiting walk off.
    void LevelWin();
    void RemoveBoxes();
    void ResetItems();

    // The end of a level

    /// Asks the board whether the level is won.
    void CheckWin() { OnCheckWin.Raise(); }
    /// The fail test: starts the countdown afresh if every slot is blocked.
    void CheckWinFail();
    TimedSequence FailConfirm();
    void ResetFailCheck() { m_FailCheckSequence.Stop(); }

private:
    SceneObject& LevelRoot() const;
    const std::vector<Ref<Station>>& Boxes();
    bool IsEverySlotBlocked() const;
    /// A boat is on its way to a slot, or passengers are about to board.
    bool IsBoardingAhead() const;

    /// Gives the boat the free slot that has cooled down most. When none is free, calls `retry` as soon as one is.
    Ref<Slot> TakeSlot(Container& boat, void (SlotsManager::*retry)(Container&));
    TimedSequence WaitForSlot(Ref<Container> boat, void (SlotsManager::*retry)(Container&));
    void Park(Container& bus);
    void Sink(Container& bus);
    void DriveAway(Container& bus, float height, float delay);

    /// Sounds the next of a run of passenger moves, counts it, and returns its delay.
    float Stagger(int& moves) const;
    /// Fills a boat from its colour's group. False when that went through the whole group.
    bool Board(Container& boat, std::vector<Ref<Item>>& group, const std::vector<Ref<Container>>& parked, int& moves);

    SequenceHandle m_FailCheckSequence;
    SequenceHandle m_LoadContainersDelayed;
    std::vector<SequenceHandle> m_WaitsForSlot;
    float m_UnloadingDuration = 0;  ///< Until the last passenger of the latest unloading jumps.
};
