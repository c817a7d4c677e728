/*
 * Fills a boat with passengers of each level colour and glides it in, after which it bobs without
 * end. Initialize comes first: it stops old tweens, finds the seats that boarding needs, and
 * empties the boat.
 */
#include "puzzle/extras/ExtraPassengersContainer.h"

#include "engine/scene/SceneObject.h"
#include "puzzle/colors/ColorSettingSO.h"
#include "puzzle/quay/Item.h"

namespace {

constexpr float c_FloatDip = -0.5f;
constexpr float c_FloatDuration = 1;

}  // namespace

void ExtraPassengersContainer::Initialize(bool isActive) {
    Tween::KillAllInTree(Object());
    // Only the height is reset, since a killed bob can leave the model anywhere between 0 and
    // -0.5.
    m_ModelParent->SetLocalPosition(m_ModelParent->LocalPosition() * Vec3(1, 0, 1));
    Object().SetActive(isActive);
    CollectSeats();
    ResetItems();
    m_Items.clear();
}

void ExtraPassengersContainer::ResetItems() {
    for (const Ref<Item>& item : m_ItemsParent->Object().GetAllInTree<Item>(Search::IncludeInactive)) {
        item->Object().Destroy();
    }
}

void ExtraPassengersContainer::CreateAndCallExtraPassengersBoat(const ColorMap& levelColors, float delay, Vec3 spawn) {
    Object().SetPosition(spawn);
    Tween::MoveLocal(Object(), c_Zero, m_SpawnDuration).Eased(m_SpawnCurve).Delayed(delay).OnComplete([this] {
        FloatAnimation();
    });

    // The shares add up to the seat count, so the running seat number below stays within the
    // seats.
    const std::vector<int> seatShares = DivideIntoParts(GetLimit(), static_cast<int>(levelColors.size()));
    int seated = 0;
    for (std::size_t entry = 0; entry < levelColors.size(); ++entry) {
        const auto [levelColor, shownColor] = levelColors[entry];
        for (int i = 0; i < m_PassengersPerColor; ++i) {
            const Ref<Item> passenger = m_ColorSetting->GetPassengerItem(GetWorld(), levelColor);
            if (!passenger) break;
            // Passengers beyond their colour's share all stand at the parent's origin, yet are
            // listed like the seated ones. With 10 seats, 3 colours and 15 passengers per colour,
            // 4, 3 and 3 get seats and 35 do not.
            const Vec3 place = i < seatShares[entry] ? SeatFor(seated++).LocalPosition() : c_Zero;
            passenger->ActivateShadow(false);
            passenger->MoveToLocalPositionInstant(place, c_NoRotation, m_ItemsParent);
            passenger->BoatAnimation();
            passenger->SwapColor(shownColor);
            m_Items.push_back(passenger);
        }
    }
}

void ExtraPassengersContainer::FloatAnimation() {
    Tween::MoveLocal(*m_ModelParent, Axis::Y, c_FloatDip, c_FloatDuration)
        .Eased(Ease::InOutSine)
        .Looped(Loop::ThereAndBack);
}

std::vector<int> ExtraPassengersContainer::DivideIntoParts(int number, int parts) {
    std::vector<int> shares;
    // The remainder goes one each to the first parts: 10 in 3 gives 4, 3, 3. With no parts the
    // loop doesn't run, so nothing is divided by zero.
    for (int i = 0; i < parts; ++i) shares.push_back(number / parts + (i < number % parts ? 1 : 0));
    return shares;
}
