/*
 * Keeps the marks that say which object stands on which cell, and answers questions about free
 * cells, contents and winning from them and from the scene tree. An object's footprint comes from
 * its index and size through CellsUnder, so marks must be cleared while the index is still the old
 * one. While enabled, it listens for win checks, removed objects and sunk boats, whose freed cells
 * may let a dispenser release another boat. Borrowed flyers stay in one list until they are found
 * inactive.
 */
#include "puzzle/board/GridManager.h"

#include "core/PoolScript.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerKey.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/SlotsManager.h"

Ref<PoolScript> GridManager::m_Pool() { return PoolScript::Instance(); }

void GridManager::OnEnabled() {
    SlotsManager::OnCheckWin.Subscribe(this, &GridManager::CheckWin);
    GridBlockerBase::OnGridObjectRemoved.Subscribe(this, &GridManager::RemoveObject);
    GridItem::OnSunk.Subscribe(this, &GridManager::RemoveSunkBoat);
}

void GridManager::OnDisabled() {
    SlotsManager::OnCheckWin.Unsubscribe(this);
    GridBlockerBase::OnGridObjectRemoved.Unsubscribe(this);
    GridItem::OnSunk.Unsubscribe(this);
    // The list is emptied first, and a flyer's tweens are killed before it goes inactive, so that
    // they do not go on driving an object that the pool may hand out again.
    for (const Ref<SceneObject>& flyer : std::exchange(m_Flyers, {})) {
        if (!flyer) continue;
        Tween::KillAll(*flyer);
        flyer->SetActive(false);
    }
}

void GridManager::CheckWin() {
    if (!Object().GetInTree<GridItem>() && m_SlotsManager->GetStationBuses().empty()) OnComplete.Raise();
}

bool GridManager::IsBusy() const {
    return std::ranges::any_of(GetGridItems(), &GridItem::IsMoving) ||
           std::ranges::any_of(m_Flyers, [](Ref<SceneObject> flyer) { return flyer && flyer->IsActive(); });
}

SceneObject& GridManager::BorrowFlyer(std::string_view poolName) {
    // Pruned before the pool is asked, since it may hand out a flyer that has just come back,
    // which would then be listed twice.
    std::erase_if(m_Flyers, [](Ref<SceneObject> flyer) { return !flyer || !flyer->IsActive(); });
    return *m_Flyers.emplace_back(m_Pool()->GetPooledObject(poolName));
}

PassengerSources GridManager::GetGridItemSourceContainers(ByColor<int>& required) const {
    const auto dropSatisfied = [&] { std::erase_if(required, [](const auto& entry) { return entry.second <= 0; }); };
    // A colour whose seats are all taken wants nobody; else a magnet used while the last ones board would be spent
    // on nothing.
    dropSatisfied();
    PassengerSources sources;
    for (const Ref<Container>& boat : GetGridBoats()) {
        std::vector<Ref<Item>> wanted;
        // With two seats free in one colour and a boat holding three such passengers, the first
        // two are taken; the count reaches 0, its entry is erased, and the third finds no seat.
        // The erase can leave freeSeats dangling, so it is looked up afresh for each passenger.
        for (const Ref<Item>& passenger : boat->GetItems()) {
            int* freeSeats = FindByColor(required, passenger->m_Color);
            if (!freeSeats) continue;
            wanted.push_back(passenger);
            --*freeSeats;
            dropSatisfied();
        }
        if (!wanted.empty()) sources.emplace_back(boat, std::move(wanted));
    }
    return sources;
}

void GridManager::InsertItem(GridItem& item, Int2 index) {
    InsertObject(item, index);
    for (const Int2 cell : CellsUnder(item)) m_Grid[cell].m_GridItem = item;
}

void GridManager::InsertObject(GridObject& object, Int2 index) {
    // Set first, because CellsUnder reads it.
    object.m_Index = index;
    for (const Int2 cell : CellsUnder(object)) m_Grid[cell].m_GridObject = object;
}

// Clears whatever is marked there, so the boat must still own its cells; RemoveObject is for when
// that is in doubt.
void GridManager::RemoveItem(GridItem& item) {
    for (const Int2 cell : CellsUnder(item)) {
        m_Grid[cell].m_GridObject = {};
        m_Grid[cell].m_GridItem = {};
    }
}

void GridManager::RemoveObject(GridObject& object) {
    for (const Int2 index : CellsUnder(object)) {
        GridCell& cell = m_Grid[index];
        if (cell.m_GridObject.Get() == &object) cell.m_GridObject = {};
        if (cell.m_GridItem.Get() == &object) cell.m_GridItem = {};
    }
}

void GridManager::RepositionItem(GridItem& item, Int2 index) {
    // Clearing comes first: InsertItem overwrites m_Index, after which the old cells could not be
    // found.
    RemoveItem(item);
    InsertItem(item, index);
}

void GridManager::RemoveSunkBoat(GridItem& item) {
    if (!item.Object().IsUnder(*m_ItemsParent)) return;
    // It may have been on its way out, with another boat in its old cells.
    RemoveObject(item);
    TryDispenseItems();
}

bool GridManager::IsIndexValid(Int2 index) const {
    return index.x >= 0 && index.y >= 0 && index.x < m_Size.x && index.y < m_Size.y;
}

bool GridManager::IsCellsValid(Int2 index, Int2 direction, int length) const {
    // On a rectangular board a straight row is inside when both its ends are: three cells from (2,
    // 0) along (1, 0) need just (2, 0) and (4, 0) tested. An empty row counts as inside.
    return length <= 0 || (IsIndexValid(index) && IsIndexValid(index + direction * (length - 1)));
}

bool GridManager::IsCellUnlockedAndEmpty(Int2 index, Ref<GridObstacle>& obstacle) const {
    obstacle = {};
    if (!IsIndexValid(index)) return false;
    const GridCell& cell = m_Grid[index];
    if (!cell.m_GridObstacles.empty()) obstacle = cell.m_GridObstacles.front();
    // A marked cell can still be free, if its object is no cell blocker.
    return !cell.m_IsLocked && !(cell.m_GridObject && cell.m_GridObject->m_IsCellBlocker);
}

bool GridManager::IsCellsUnlockedAndEmpty(Int2 index, Int2 direction, int length, Ref<GridObstacle>& obstacle) const {
    for (int i = 0; i < length; ++i) {
        if (!IsCellUnlockedAndEmpty(index + direction * i, obstacle)) return false;
    }
    // The last cell tested may have held an obstacle without being closed; a free row reports
    // none.
    obstacle = {};
    return true;
}

bool GridManager::IsCellsUnlockedAndEmpty(Int2 index, Int2 size) const {
    Ref<GridObstacle> obstacle;
    return std::ranges::all_of(CellsOf(index, size), [&](Int2 cell) { return IsCellUnlockedAndEmpty(cell, obstacle); });
}

std::vector<Int2> GridManager::CellsUnder(const GridObject& object) const {
    std::vector<Int2> cells = CellsOf(object.m_Index, object.GetSize());
    std::erase_if(cells, [this](Int2 cell) { return !IsIndexValid(cell); });
    return cells;
}

std::vector<Ref<GridItem>> GridManager::GetGridItems() const {
    return m_ItemsParent->Object().GetAllInTree<GridItem>();
}

std::vector<Ref<Container>> GridManager::GetGridBoats() const {
    return m_ItemsParent->Object().GetAllInTree<Container>();
}

std::vector<Ref<GridBlocker>> GridManager::GetGridBlockers() const {
    return m_GridBlockerParent->Object().GetAllInTree<GridBlocker>();
}

std::vector<Ref<GridBlockerKey>> GridManager::GetGridBlockerKeys() const {
    return m_GridBlockerParent->Object().GetAllInTree<GridBlockerKey>();
}

std::vector<Ref<BoatDispenser>> GridManager::GetBoatDispensers() const {
    return m_DispenserParent->Object().GetAllInTree<BoatDispenser>();
}

std::vector<Ref<Item>> GridManager::GetStationItems() const { return m_SlotsManager->Object().GetAllInTree<Item>(); }
