/*
 * Seats passengers, takes them off, and decides when the boat is done. Passengers are recorded
 * twice: as children of m_ItemsParent, which GetCount counts, and in m_Items, whose order gives
 * each its seat. Building a level adds children only, and the start step lists them. Boarding
 * takes the seat at the call, while the pose, the marker and completion wait for the landing.
 */
#include "puzzle/quay/Container.h"

#include "core/Layers.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/board/VehicleAnimations.h"
#include "puzzle/colors/ModelMaterialController.h"
#include "puzzle/quay/BoatSeat.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/Slot.h"

namespace {

constexpr float c_PulseScale = 1.1f;
constexpr float c_PulseDuration = 0.15f;

/// A move aims at the seat's world rotation as it was when the move began, but a boat that has just stopped still
/// pitches, and would leave the passenger sitting crooked once it has settled.
void SquareWithSeat(Item& passenger, const Transform& seat) {
    passenger.Object().SetLocalRotation(seat.LocalRotation());
}

}  // namespace

void Container::OnStart() {
    CollectSeats();
    if (m_Items.empty()) m_Items = m_ItemsParent->Object().GetAllInTree<Item>(Search::IncludeInactive);
    // Passengers built in from the first seat on are moved here to the last seats, where boarding
    // and sorting expect them.
    for (int i = 0; i < std::ssize(m_Items); ++i)
        m_Items[i]->SetLocalPosition(SeatFor(i).LocalPosition(), m_ItemsParent);
    SetBoatAndPassengersLayer(Layers::c_Board);
}

std::vector<Ref<Item>> Container::GetItems() const {
    if (GetCount() == 0) return {};
    // Before the start step the list is still empty though passengers are aboard, so they are read
    // from the tree.
    return m_Items.empty() ? m_ItemsParent->Object().GetAllInTree<Item>(Search::IncludeInactive) : m_Items;
}

std::vector<Ref<Item>> Container::GetUnequalColorItems() const {
    auto items = m_ItemsParent->Object().GetAllInTree<Item>(Search::IncludeInactive);
    std::erase_if(items, [this](Ref<Item> item) { return item->m_Color == m_Color; });
    return items;
}

bool Container::Carries(Item& item) const { return item.Object().IsUnder(*m_ItemsParent); }

void Container::AddItemInstantly(Item& item) {
    const Transform& seat = m_SlotsParent->Child(GetCount());
    item.AddDirectly(seat.LocalPosition(), seat.Rotation(), m_ItemsParent);
}

void Container::AddItem(Item& item, float delay, Action onComplete) {
    // Needs a free seat, and must be found before the move below, which makes the passenger a
    // child and so raises the count.
    const Transform& seat = SeatFor(GetCount());
    // The list doesn't hold this passenger yet: with 6 seats, the sixth finds 5 listed, and 5 >= 6
    // - 1 holds.
    const bool takesLastSeat = std::ssize(m_Items) >= std::ssize(m_BoatSeats) - 1;
    // The passenger's move dies with the passenger, and that with the boat.
    const auto land = [this, &item, &seat, takesLastSeat, onComplete = std::move(onComplete)] {
        SetChairStatus(seat.SiblingIndex(), false);
        SquareWithSeat(item, seat);
        item.BoatAnimation();
        // The caller's callback runs before completion, which frees the slot and tells the
        // listeners.
        Invoke(onComplete);
        if (takesLastSeat) Completed();
    };
    item.ActivateShadow(false);
    item.MoveToLocalPosition(seat.LocalPosition(), seat.Rotation(), true, m_ItemsParent, delay, land);
    m_Items.push_back(item);
}

void Container::RemoveItem(Item& item) {
    std::erase(m_Items, Ref(item));
    // Tests the list and not GetCount, because the passenger is still a child until the caller
    // moves it away.
    if (OnlyBringsPassengers() && m_Items.empty()) Completed();
}

void Container::SortItems() {
    for (int i = 0; i < std::ssize(m_Items); ++i) {
        Item& item = *m_Items[i];
        const Transform& seat = SeatFor(i);
        // No parent is passed, as the passengers are already aboard. The new move replaces one
        // still under way, along with its callback.
        item.MoveToLocalPosition(seat.LocalPosition(), seat.Rotation(), false, {}, 0,
                                 [&item, &seat] { SquareWithSeat(item, seat); });
    }
    SetAllChairStatus();
}

void Container::ResetItems() {
    for (const Ref<Item>& item : m_ItemsParent->Object().GetAllInTree<Item>(Search::IncludeInactive)) {
        item->Object().DestroyNow();
    }
}

void Container::SetChairStatus(int index, bool isActive) {
    // Markers change only on a parked boat that is open for boarding, and a colourless one shows
    // none.
    if (m_Color == ItemColor::colorless || !m_IsReady || index >= std::ssize(m_BoatSeats)) return;
    m_BoatSeats.at(index)->ActivateSeatModel(isActive);
}

void Container::SetAllChairStatus() {
    const auto freeSeats = std::ssize(m_BoatSeats) - std::ssize(m_Items);
    // Seats fill from the last, so the free ones come first: with 6 seats and 4 passengers,
    // markers 0 and 1 show.
    for (int i = 0; i < std::ssize(m_BoatSeats); ++i) SetChairStatus(i, i < freeSeats);
}

void Container::Completed() {
    // The flag is set before anything else happens, so a second call, even from a listener, does
    // nothing.
    if (std::exchange(m_IsCompleted, true)) return;
    // The slot is released first, so listeners already find it without a parked boat. A boat
    // outside a slot only raises the event.
    if (const Ref<Slot> slot = Object().GetInAncestors<Slot>()) slot->RemoveContainer();
    OnContainerCompleted.Raise(*this);
}

void Container::CompleteIfFinished() {
    if (OnlyBringsPassengers() ? GetCount() == 0 : IsFull()) Completed();
}

void Container::SetLayerRecursively(SceneObject& object, int layer) { object.SetLayerInTree(layer); }

void Container::SwapColor(ItemColor newColor) {
    m_Color = newColor;
    SetupMaterial();
}

void Container::SetupMaterial() { m_ModelMaterialController->SetupMaterial(m_Color); }

void Container::DisableArrow() { m_Arrow->SetActive(false); }

void Container::StartMovingAnimation() { m_VehicleAnimations->StartMoving(); }

void Container::StopMovingAnimation() { m_VehicleAnimations->StopMoving(); }

void Container::BoatPulse(float delay) {
    // Grows at once, holds that size for the delay, and then shrinks back.
    m_ModelParent->SetLocalScale(c_PulseScale);
    Tween::Scale(*m_ModelParent, 1, c_PulseDuration).Delayed(delay);
}

void Container::CollectSeats() { m_BoatSeats = m_SlotsParent->Object().GetAllInTree<BoatSeat>(); }

// Place 0 of 6 is child 5, and place 5 is child 0. A place beyond the limit would give a negative
// index.
Transform& Container::SeatFor(int place) const { return m_SlotsParent->Child(GetLimit() - 1 - place); }
