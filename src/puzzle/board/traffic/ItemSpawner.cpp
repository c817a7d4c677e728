/*
 * Creates the listed boats in a line behind the spawner, first entry in front, and sends each to
 * the same target index.
 */
#include "puzzle/board/traffic/ItemSpawner.h"

#include "engine/scene/World.h"
#include "puzzle/board/GridItem.h"

void ItemSpawner::StartSpawn() {
    const Int2 ahead = GetDirection(GetFacing());
    int setback = 0;
    for (const SpawnData& entry : m_SpawnItems) {
        GridItem& boat = GetWorld().Instantiate<GridItem>(entry.Template, Object().Parent());
        // Has to precede the pivot calls, since the footprint turns with the facing.
        boat.Object().SetRotation(Object().Rotation());
        // Two boats of length 3 with gaps of 1 stand 1 and 1 + 3 + 1 = 5 cells back.
        setback += entry.Gap;
        const Int2 anchor = ToIndex(Object().LocalPosition() - boat.GetPivotPosition({0, 0}));
        boat.Object().SetLocalPosition(boat.GetPivotPosition(anchor - ahead * setback));
        boat.Move(m_TargetIndex, true, true);
        setback += boat.m_Size.y;
    }
}
