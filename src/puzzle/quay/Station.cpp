/*
 * Keeps passengers in a queue and closes the gaps when some leave. m_Items and m_ItemAndIndexes
 * are filled together and in the same order; a passenger's place is the index in the second list,
 * and the stored spot is where it stands. ItemRemoved leaves the other spots alone, so they run
 * ahead of the places until RepositionItems brings both together, by new jumps for those in the
 * air and a walk for the rest.
 */
#include "puzzle/quay/Station.h"

#include "puzzle/colors/ModelMaterialController.h"
#include "puzzle/quay/Item.h"

namespace {

constexpr float c_WalkSpeed = 20;

}  // namespace

void Station::Initialize(ItemColor color) {
    for (const Ref<Item>& item : GetItemsInEditor()) {
        if (std::ranges::find(m_Items, item) == m_Items.end()) ItemAdded(*item);
        item->StationAnimation();
    }
    m_Color = color;
    if (m_ModelMaterialController) m_ModelMaterialController->SetupMaterial(color);
}

void Station::Enqueue(Item& item, float delay) {
    // The jump comes before the registration, because GetPosition counts m_Items: with 3 waiting,
    // the newcomer gets spot 3, while afterwards it would be 4.
    JumpTo(item, GetPosition(), delay);
    ItemAdded(item);
}

void Station::ItemAdded(Item& item) {
    m_ItemAndIndexes.emplace_back(item, m_Items.size());
    m_Items.push_back(item);
}

void Station::ItemRemoved(Item& item) {
    std::erase(m_Items, Ref(item));
    const int element = GetListElement(item);
    if (element >= 0) m_ItemAndIndexes.erase(m_ItemAndIndexes.begin() + element);
}

int Station::GetListElement(Item& item) {
    for (int i = 0; i < std::ssize(m_ItemAndIndexes); ++i) {
        if (m_ItemAndIndexes[i].first == Ref(item)) return i;
    }
    std::erase_if(m_ItemAndIndexes, [](const auto& pair) { return !pair.first; });
    return -1;
}

void Station::RepositionItems(bool isAnimated) {
    RedirectJumps();
    if (!isAnimated) {
        LayOutInstantly();
        return;
    }
    if (IsClosingUp()) {
        m_RepositionSequence.Stop();
        // A walk was cut short. With spots made equal to places, the new sequence has nothing to
        // walk and puts everyone in place directly.
        RenumberSpots();
    }
    m_RepositionSequence = StartSequence(CloseUpSequence());
}

std::vector<Ref<Item>> Station::GetItemsInEditor() const { return Object().GetAllInTree<Item>(); }

Vec3 Station::GetPositionByIndex(int index) const {
    const int row = m_AreaXLimit == 0 ? 0 : index / m_AreaXLimit;
    const int along = index - row * m_AreaXLimit;
    // Odd rows run backwards, so that consecutive spots are neighbours: with 4 in a row, spots 3
    // and 4 are both in column 3, and spot 5 is in column 2.
    const int column = row % 2 == 0 ? along : m_AreaXLimit - 1 - along;
    return m_AreaOrigin + Vec3(m_AreaGap.x * column, 0, m_AreaGap.y * row);
}

Vec3 Station::GetPosition(float normalX, float normalY) const {
    return m_AreaSize * Vec3(normalX - 0.5f, 1, normalY - 0.5f);
}

void Station::JumpTo(Item& item, Vec3 spot, float delay) {
    item.MoveToBoxLocalPosition(spot, GetRotationInEditor(), m_ItemsParent, delay,
                                [&item] { item.ActivateShadow(true); });
}

void Station::RedirectJumps() {
    for (int place = 0; place < std::ssize(m_ItemAndIndexes); ++place) {
        auto& [item, spot] = m_ItemAndIndexes[place];
        if (spot == place || !item->IsMoving()) continue;
        spot = place;
        JumpTo(*item, GetPositionByIndex(spot), 0);
    }
}

void Station::RenumberSpots() {
    for (int place = 0; place < std::ssize(m_ItemAndIndexes); ++place) m_ItemAndIndexes[place].second = place;
}

void Station::Advance(int steps, float share) {
    for (int place = 0; place < std::ssize(m_ItemAndIndexes); ++place) {
        const auto& [item, spot] = m_ItemAndIndexes[place];
        if (item->IsMoving()) continue;
        // With spot 4 and place 2, the target is spot 3 at step 1, and spot 2 from step 2 on.
        const Vec3 target = Object().Position() + GetPositionByIndex(std::max(spot - steps, place));
        item->Object().SetPosition(Lerp(item->Object().Position(), target, share));
    }
}

void Station::LayOutInstantly() {
    RenumberSpots();
    Advance(0, 1);
}

TimedSequence Station::CloseUpSequence() {
    const float stepDuration = glm::distance(GetPositionByIndex(0), GetPositionByIndex(1)) / c_WalkSpeed;
    // Advance leaves the stored spots unchanged, so the steps count from the start of the walk. A
    // front passenger on spot 2 makes two steps; whoever has further to go is put in place at the
    // end.
    for (int steps = 1; !m_ItemAndIndexes.empty() && m_ItemAndIndexes.front().second >= steps; ++steps) {
        for (float time = 0; time < stepDuration;) {
            Advance(steps, time / stepDuration);
            time += FrameTime();
            co_await NextFrame();
        }
        Advance(steps, 1);
    }
    LayOutInstantly();
}
