/*
 * Answers what traffic stands on which cells and clears it away. Obstacles are listed in every
 * cell that they cover, so one cell can hold several, and a strictly higher `Priority()` decides
 * which of them covers another. The search along a line of cells combines the lookup by type in
 * one cell with that overlap test, and so finds only obstacles that nothing covers. The searches
 * report through an out parameter, which is null whenever they return false.
 */
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/board/traffic/GridAreaLock.h"
#include "puzzle/board/traffic/GridObstacle.h"
#include "puzzle/board/traffic/MovingObstacle.h"

// The bar starts at the obstacle's own priority and rises with each find. For an obstacle of
// priority 1 over cells that hold 3 and then 2, the 3 is returned. An obstacle never finds itself
// or an equal.
Ref<GridObstacle> GridManager::GetOverlappingObstacle(const GridObstacle& obstacle) const {
    Ref<GridObstacle> highest;
    for (const Int2 cell : CellsUnder(obstacle)) {
        const int priority = (highest ? *highest : obstacle).Priority();
        if (const Ref<GridObstacle> higher = GetMaxPriorityObstacle(m_Grid[cell], priority)) highest = higher;
    }
    return highest;
}

Ref<GridObstacle> GridManager::GetMaxPriorityObstacle(const GridCell& cell, int priority) {
    Ref<GridObstacle> highest;
    for (const Ref<GridObstacle>& obstacle : cell.m_GridObstacles) {
        // The comparison is strict, so the first of several equals stays.
        if (!obstacle || obstacle->Priority() <= priority) continue;
        highest = obstacle;
        priority = obstacle->Priority();
    }
    return highest;
}

void GridManager::RemoveObstacle(GridObstacle& obstacle) {
    for (const Int2 cell : CellsUnder(obstacle)) std::erase(m_Grid[cell].m_GridObstacles, Ref(obstacle));
}

bool GridManager::TryGetEmergencyObstacle(const GridCell& cell, EmergencyType type, Ref<GridObstacle>& obstacle) {
    const auto match = std::ranges::find_if(cell.m_GridObstacles,
                                            [type](Ref<GridObstacle> other) { return other && other->m_Type == type; });
    obstacle = match != cell.m_GridObstacles.end() ? *match : nullptr;
    return static_cast<bool>(obstacle);
}

bool GridManager::TryGetEmergencyObstacle(Int2 index, Int2 direction, int length, EmergencyType type,
                                          Ref<GridObstacle>& obstacle) const {
    for (int i = 0; i < length; ++i, index += direction) {
        if (!IsIndexValid(index) || !TryGetEmergencyObstacle(m_Grid[index], type, obstacle)) continue;
        // A covered obstacle doesn't end the search, as a later cell may hold one that is free.
        if (!GetOverlappingObstacle(*obstacle)) return true;
    }
    // A covered match may still be in the out parameter here.
    obstacle = {};
    return false;
}

bool GridManager::TryGetSecurityTarget(const GridCell& cell, EmergencyType type, Ref<GridItem>& target) {
    target = cell.m_GridItem && cell.m_GridItem->m_Type == type ? cell.m_GridItem : nullptr;
    return static_cast<bool>(target);
}

// Walks the cells around a footprint, corners included, and stops at the first match. Index (2, 2)
// with size (1, 2) gives low (1, 1) and high (3, 4), a ring of 10 cells. At the board's edge the
// ring is clamped, and then runs over cells of the footprint itself.
bool GridManager::TryGetSecurityTarget(Int2 index, Int2 size, EmergencyType type, Ref<GridItem>& target) const {
    const Int2 low = glm::max(index - 1, Int2(0));
    const Int2 high = glm::min(index + size, m_Size - 1);
    std::vector<Int2> ring;
    for (int x = low.x; x <= high.x; ++x) ring.emplace_back(x, low.y);
    for (int y = low.y + 1; y <= high.y; ++y) ring.emplace_back(high.x, y);
    for (int x = high.x - 1; x >= low.x; --x) ring.emplace_back(x, high.y);
    for (int y = high.y - 1; y > low.y; --y) ring.emplace_back(low.x, y);

    target = {};
    return std::ranges::any_of(
        ring, [&](Int2 cell) { return IsIndexValid(cell) && TryGetSecurityTarget(m_Grid[cell], type, target); });
}

bool GridManager::AutoSolveGridItem(GridItem& item) {
    const FrontRow row(item, item.GetFacing());
    if (!IsOnBoard(row)) Log::Error("NOT VALID");
    RemoveItem(item);
    item.Move(item.m_Index + row.direction * m_OffGridMoveDistance, true, true);
    return true;
}

// Locks are sought below their own parent, moving obstacles below the manager's object.
void GridManager::DisableBlockerObstacles() {
    for (const auto& lock : m_AreaLockParent->Object().GetAllInTree<GridAreaLock>()) lock->DisappearObstacle();
    for (const auto& obstacle : Object().GetAllInTree<MovingObstacle>()) obstacle->DisappearMovingObstacle();
}
