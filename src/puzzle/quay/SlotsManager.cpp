/*
 * Recolours a level, answers questions about its slots and decides when it is lost. Initialize has
 * to fill m_Slots first, since the slot queries and the fail test read that list; Boxes fills the
 * list of queues by itself. While the manager is enabled, the completion event of a boat leads to
 * ExitBus. CheckWinFail starts FailConfirm, which watches the slots frame by frame and raises
 * OnFail only if they stay blocked throughout.
 */
#include "puzzle/quay/SlotsManager.h"

#include "engine/scene/World.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/colors/ColorShuffle.h"
#include "puzzle/extras/SlotRV.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/Slot.h"
#include "puzzle/quay/Station.h"

namespace {

constexpr float c_FailDelay = 2;

bool IsLockedByOffer(Ref<Slot> slot) {
    const Ref<SlotRV> offer = slot->Object().Get<SlotRV>();
    return offer && offer->m_IsLocked;
}

}  // namespace

void SlotsManager::OnEnabled() { Container::OnContainerCompleted.Subscribe(this, &SlotsManager::ExitBus); }

void SlotsManager::OnDisabled() { Container::OnContainerCompleted.Unsubscribe(this); }

void SlotsManager::Initialize() { m_Slots = m_SlotsParent->Object().GetAllInTree<Slot>(); }

// One map is drawn from the distinct colours of the boats and then applied to boats, passengers
// and queues alike, so that those which matched before still match. Boats that only bring
// passengers add no colour and keep their own, but their passengers are recoloured.
ColorMap SlotsManager::SetupRandomColors() {
    const auto boats = LevelRoot().GetAllInTree<Container>(Search::IncludeInactive);
    std::vector<ItemColor> levelColors;
    for (const Ref<Container>& boat : boats) {
        const bool isNew = std::ranges::find(levelColors, boat->m_Color) == levelColors.end();
        if (isNew && !boat->OnlyBringsPassengers()) levelColors.push_back(boat->m_Color);
    }
    const ColorMap map = DrawShownColors(levelColors, *m_ColorSettingSO, GetWorld().GetRandom());

    for (const Ref<Container>& boat : boats) {
        if (!boat->OnlyBringsPassengers()) boat->SwapColor(ShownColor(map, boat->m_Color));
        for (const Ref<Item>& passenger : boat->GetItems()) {
            passenger->SwapColor(ShownColor(map, passenger->m_Color));
            passenger->BoatAnimation();
        }
    }
    for (const Ref<Station>& box : Boxes()) {
        box->Initialize(ShownColor(map, box->m_Color));
        // Initialize has just registered the passengers placed under the queue; before that,
        // m_Items could lack them.
        for (const Ref<Item>& passenger : box->m_Items) passenger->SwapColor(ShownColor(map, passenger->m_Color));
    }
    return map;
}

bool SlotsManager::IsBusy() const {
    using std::ranges::any_of;
    // A boat may wait without end while all slots are taken, so its wait counts only once a slot
    // is empty.
    const bool isSlotWanted = any_of(m_WaitsForSlot, &SequenceHandle::IsRunning);
    return IsBoardingAhead() || m_FailCheckSequence.IsRunning() || (isSlotWanted && !GetEmptySlots().empty()) ||
           any_of(m_Slots, [](Ref<Slot> slot) { return !slot->HasContainer() && slot->GetComparisonValue() > 0; }) ||
           any_of(m_ItemBoxes, &Station::IsClosingUp) ||
           any_of(LevelRoot().GetAllInTree<Container>(), &Container::IsCompleted) ||
           any_of(LevelRoot().GetAllInTree<Item>(), &Item::IsMoving);
}

// A slot that is still cooling down counts as empty; TakeSlot merely prefers others.
std::vector<Ref<Slot>> SlotsManager::GetEmptySlots() const {
    std::vector<Ref<Slot>> empty;
    for (const Ref<Slot>& slot : m_Slots) {
        if (!slot->m_IsLocked && !slot->HasContainer()) empty.push_back(slot);
    }
    return empty;
}

std::vector<Ref<Container>> SlotsManager::GetContainers() const {
    std::vector<Ref<Container>> boats;
    for (const Ref<Slot>& slot : m_Slots) {
        if (!slot->m_IsLocked && slot->IsContainerReady()) boats.push_back(slot->m_ParkedBus);
    }
    return boats;
}

std::vector<Ref<GridItem>> SlotsManager::GetStationBuses() const {
    std::vector<Ref<GridItem>> boats;
    for (const Ref<Slot>& slot : m_Slots) {
        if (slot->m_IsLocked || !slot->m_ParkedBus) continue;
        if (const Ref<GridItem> boat = slot->m_ParkedBus->Object().Get<GridItem>()) boats.push_back(boat);
    }
    return boats;
}

int SlotsManager::GetCount() const {
    int count = 0;
    for (const Ref<Slot>& slot : m_Slots) count += slot->GetCount();
    return count;
}

int SlotsManager::GetLockedSlotCount() const {
    return static_cast<int>(std::ranges::count_if(m_Slots, IsLockedByOffer));
}

void SlotsManager::UnlockSlot() {
    const auto slot = std::ranges::find_if(m_Slots, IsLockedByOffer);
    if (slot != m_Slots.end()) (*slot)->Object().Get<SlotRV>()->OnSlotUnlockedByRV();
}

void SlotsManager::CheckWinFail() {
    if (!IsEverySlotBlocked()) return;
    // Each call starts the countdown anew: a test 1.5 seconds into one puts the earliest fail at
    // 3.5.
    ResetFailCheck();
    m_FailCheckSequence = StartSequence(FailConfirm());
}

TimedSequence SlotsManager::FailConfirm() {
    // The loop waits a frame after its check, so the slots are tested once more when it is over. A
    // single check that finds a slot unblocked ends the countdown without an event.
    for (float time = 0; time < c_FailDelay;) {
        if (!IsEverySlotBlocked()) co_return;
        time += FrameTime();
        co_await NextFrame();
    }
    // A boarding pass that is still to come may free a slot, and ends with a fail test of its own.
    if (IsEverySlotBlocked() && !IsBoardingAhead()) OnFail.Raise();
}

SceneObject& SlotsManager::LevelRoot() const { return *Object().Parent(); }

const std::vector<Ref<Station>>& SlotsManager::Boxes() {
    // Searched again on each call while nothing is found, and after RemoveBoxes has emptied the
    // list.
    if (m_ItemBoxes.empty()) m_ItemBoxes = m_BoxesParent->Object().GetAllInTree<Station>();
    return m_ItemBoxes;
}

bool SlotsManager::IsEverySlotBlocked() const { return std::ranges::all_of(m_Slots, &Slot::IsBlocked); }

bool SlotsManager::IsBoardingAhead() const {
    return m_LoadContainersDelayed.IsRunning() || std::ranges::any_of(m_Slots, &Slot::IsAwaitingContainer);
}
