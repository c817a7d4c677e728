/*
 * Moves passengers between boats and queues. UnloadBus has Route decide where everyone goes before
 * anyone moves, carries that out, and schedules LoadContainers for when the passengers are off.
 * That boarding pass groups the available passengers by colour, lets Board fill the boats one
 * after another, and ends with the fail test. A passenger leaves the old place before entering the
 * new one, and Stagger spaces the moves of one run in time.
 */
#include <map>

#include "core/AudioManager.h"
#include "core/extensions/ListExtentions.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/SlotsManager.h"
#include "puzzle/quay/Station.h"

using Kestrune::Core::AudioManager;

namespace {

constexpr float c_PitchStep = 0.05f;
constexpr float c_HighestPitch = 2;
constexpr float c_WalkOffDistance = 10;
constexpr float c_WalkOffDuration = 3;

/// Where the passengers of a boat that unloads go. Those that stay aboard are in neither list.
struct Routing {
    std::vector<Ref<Item>> toQueues;
    std::vector<std::pair<Ref<Item>, Ref<Container>>> toBoats;
};

Routing Route(Container& bus, std::vector<Ref<Container>> candidates) {
    // Boats with the fewest free seats are offered first. If a red boat with 3 free seats unloads
    // beside a red one with 1, its first red passenger changes over, and the second stays because
    // that seat is taken.
    std::ranges::stable_sort(candidates, {}, &Container::GetRemaining);
    if (std::ranges::find(candidates, Ref(bus)) == candidates.end()) candidates.push_back(bus);

    Routing routing;
    const auto hasRoom = [&routing](Ref<Container> boat) {
        // Nobody has moved yet, so GetRemaining doesn't know about the passengers routed so far;
        // they are counted here.
        const auto routed = std::ranges::count(routing.toBoats, boat, [](const auto& move) { return move.second; });
        return routed < boat->GetRemaining();
    };
    for (const Ref<Item>& passenger : bus.GetItems()) {
        const auto target = std::ranges::find_if(candidates, [&](Ref<Container> boat) {
            return boat->m_Color == passenger->m_Color && (boat == Ref(bus) || hasRoom(boat));
        });
        if (target == candidates.end()) {
            routing.toQueues.push_back(passenger);
        } else if (*target != Ref(bus)) {
            routing.toBoats.emplace_back(passenger, *target);
        }
    }
    return routing;
}

void Append(std::vector<Ref<Item>>& list, const std::vector<Ref<Item>>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

void TakeOff(Item& passenger, Container& boat) {
    boat.RemoveItem(passenger);
    boat.SortItems();
}

}  // namespace

Station& SlotsManager::GetBox(ItemColor color) {
    for (const ItemColor wanted : {color, ItemColor::NA}) {
        const auto box = std::ranges::find(Boxes(), wanted, &Station::GetColor);
        if (box != m_ItemBoxes.end()) return **box;
    }
    // Throws when the level has no queue at all.
    return *m_ItemBoxes.at(0);
}

void SlotsManager::AddItem(Item& item) {
    const Station& box = GetBox(item.m_Color);
    item.AddDirectly(box.GetPositionInEditor(), Station::GetRotationInEditor(), box.m_ItemsParent);
    item.ActivateShadow(true);
}

void SlotsManager::UnloadBus(Container& bus) {
    const Routing routing = Route(bus, GetContainers());
    // Set before CompleteIfFinished, because the exit of a boat may read it. With 4 passengers for
    // queues and 2 for boats at 0.1 seconds each, it is 0.6.
    m_UnloadingDuration = static_cast<float>(routing.toQueues.size() + routing.toBoats.size()) * m_ItemMoveDelay;

    int moves = 0;
    for (const Ref<Item>& passenger : routing.toQueues) {
        bus.RemoveItem(*passenger);
        passenger->StationAnimation();
        GetBox(passenger->m_Color).Enqueue(*passenger, Stagger(moves));
    }
    for (const auto& [passenger, boat] : routing.toBoats) {
        bus.RemoveItem(*passenger);
        boat->AddItem(*passenger, Stagger(moves));
    }
    bus.SortItems();
    bus.CompleteIfFinished();

    // A pass still pending from an earlier unloading is dropped: the new one serves all parked
    // boats.
    m_LoadContainersDelayed.Stop();
    m_LoadContainersDelayed = StartSequence(LoadContainersDelayedSequence(m_UnloadingDuration));
}

TimedSequence SlotsManager::LoadContainersDelayedSequence(float delay) {
    co_await Seconds(delay);
    LoadContainers();
}

void SlotsManager::LoadContainers() {
    auto boats = GetContainers();
    std::map<ItemColor, std::vector<Ref<Item>>> groups;
    // Those in queues come first in a group, so Board draws on them before it takes from other
    // boats.
    for (const Ref<Station>& box : Boxes()) Append(groups[box->m_Color], box->m_Items);
    for (const Ref<Container>& boat : boats) {
        if (!boat->IsFull()) Append(groups[boat->m_Color], boat->GetItems());
    }

    // Boats that can be filled come first, and of those alike the fullest.
    std::ranges::stable_sort(boats, {}, [&groups](Ref<Container> boat) {
        const auto group = groups.find(boat->m_Color);
        const auto available = group != groups.end() ? std::ssize(group->second) : 0;
        // False sorts before true. With 4 seats each, a boat with 1 free seat and 5 passengers
        // available gives (false, 1) and goes before one with 2 free and 3 available, (true, 2).
        // Passengers already aboard count as available.
        return std::pair(available < boat->GetLimit(), boat->GetRemaining());
    });

    int moves = 0;
    for (const Ref<Container>& boat : boats) {
        const auto group = groups.find(boat->m_Color);
        if (group == groups.end()) continue;
        // The group's passengers now sit in this boat. If the group stayed, the next boat of the
        // colour would take them out again.
        if (!Board(*boat, group->second, boats, moves)) groups.erase(group);
        GetBox(boat->m_Color).RepositionItems(true);
    }
    CheckWinFail();
}

// Goes through the group in order and skips those already aboard. A boat with 2 of 4 seats taken
// and the group q1, q2, q3, own1, own2 takes q1 and q2; the removal at the end then leaves q3 for
// later boats.
bool SlotsManager::Board(Container& boat, std::vector<Ref<Item>>& group, const std::vector<Ref<Container>>& parked,
                         int& moves) {
    auto next = group.begin();
    for (; next != group.end() && !boat.IsFull(); ++next) {
        Item& passenger = **next;
        if (boat.Carries(passenger)) continue;
        if (const Ref<Container> source = GetContainerWithItem(passenger, parked)) {
            TakeOff(passenger, *source);
        } else {
            GetBox(passenger.m_Color).ItemRemoved(passenger);
        }
        boat.AddItem(passenger, Stagger(moves));
    }
    if (next == group.end()) return false;
    // The boat is full, and gives nobody away.
    GenericExtensions::ListExtentions::RemoveItems(group, boat.GetItems());
    return true;
}

Ref<Container> SlotsManager::GetContainerWithItem(Item& item, const std::vector<Ref<Container>>& containers) {
    for (const Ref<Container>& boat : containers) {
        if (boat->Carries(item)) return boat;
    }
    return {};
}

Ref<Station> SlotsManager::GetStationsWithItem(Item& item, const std::vector<Ref<Container>>& /*containers*/) {
    for (const Ref<Station>& box : Boxes()) {
        if (std::ranges::find(box->m_Items, Ref(item)) != box->m_Items.end()) return box;
    }
    return {};
}

ByColor<int> SlotsManager::GetRequiredItemColorsInBoats() const {
    ByColor<int> required;
    for (const Ref<Container>& boat : GetContainers()) {
        if (!FindByColor(required, boat->m_Color)) required.emplace_back(boat->m_Color, 0);
        *FindByColor(required, boat->m_Color) += boat->GetRemaining();
    }
    return required;
}

void SlotsManager::PullItemsToStationBoats(PassengerSources sources) {
    int moves = 0;
    for (const Ref<Container>& boat : GetContainers()) {
        for (auto& [source, passengers] : sources) {
            for (Ref<Item>& passenger : passengers) {
                if (!passenger || passenger->m_Color != boat->m_Color || boat->IsFull()) continue;
                TakeOff(*passenger, *source);
                // Emptying the entry keeps a later boat of the same colour from taking the
                // passenger again.
                boat->AddItem(*std::exchange(passenger, {}), Stagger(moves));
            }
        }
    }
}

void SlotsManager::LevelWin() {
    for (const Ref<Station>& box : Boxes()) {
        for (const Ref<Item>& passenger : box->m_Items) {
            SceneObject& object = passenger->Object();
            object.SetLocalRotation(object.LocalRotation() * AngleAxis(180, c_Up));
            Tween::MoveLocal(object, Axis::Z, c_WalkOffDistance, c_WalkOffDuration).Relative();
        }
    }
}

void SlotsManager::RemoveBoxes() {
    // Cleared so that Boxes searches afresh and keeps no reference to a destroyed queue.
    m_ItemBoxes.clear();
    for (const Ref<Station>& box : m_BoxesParent->Object().GetAllInTree<Station>(Search::IncludeInactive)) {
        box->Object().DestroyNow();
    }
}

void SlotsManager::ResetItems() {
    for (const Ref<Station>& box : Boxes()) {
        for (const Ref<Item>& passenger : box->GetItemsInEditor()) passenger->Object().DestroyNow();
    }
}

float SlotsManager::Stagger(int& moves) const {
    const auto move = static_cast<float>(moves++);
    const float delay = move * m_ItemMoveDelay;
    // Counted from 0, the first move has pitch 1 and no delay, move 4 has pitch 1.2, and from move
    // 20 on the pitch stays at 2.
    AudioManager::PlayOneShotDelayed("BoardPassengers", delay, std::min(1 + c_PitchStep * move, c_HighestPitch));
    return delay;
}
