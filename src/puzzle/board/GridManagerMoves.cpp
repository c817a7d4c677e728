/*
 * Decides where boats go when they are dragged, let out of a dispenser or picked up by a
 * helicopter. For a slide, the row ahead of the boat is stepped along until something stops it,
 * and the anchor is worked back from where it ended. Marks change at once while the travel takes
 * time, and OnItemMove then tells listeners that cells were given up. A helicopter's trip is
 * chained through callbacks, from reaching the boat to CarryOff and SendHome.
 */
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/BoatPickerHeli.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/board/traffic/GridObstacle.h"

// The anchor is a boat's low end, so the row ahead is one cell away going down and a whole length
// away going up. An upright boat of length 3 at (2, 4) has its row at (2, 7) along (0, 1) and at
// (2, 3) along (0, -1).
GridManager::FrontRow::FrontRow(const GridItem& item, Vec2 drag)
    : direction(item.GetDirection(drag)),
      lead(direction.x + direction.y < 0 ? 1 : item.m_Size.y),
      first(item.m_Index + direction * lead),
      side(item.IsVertical() ? Int2(1, 0) : Int2(0, 1)),
      width(item.m_Size.x) {}

bool GridManager::DragItem(GridItem& item, Vec2 drag) {
    const Int2 oldIndex = item.m_Index;
    FrontRow row(item, drag);
    const bool isForward = (row.direction.x + row.direction.y >= 0) == item.IsFacingForward();

    Ref<GridObstacle> obstacle;
    while (IsOnBoard(row) && IsCellsUnlockedAndEmpty(row.first, row.side, row.width, obstacle))
        row.first += row.direction;

    const bool isTyped = item.m_Type != EmergencyType::NA;
    // A row that was blocked is still on the board. Going out backward needs m_AllowExitBackward
    // and a boat without a type.
    const bool leaves = !IsOnBoard(row) && (isForward || (m_AllowExitBackward && !isTyped));
    // With length 3 and direction (0, 1), a row that ended at (2, 9) gives the anchor (2, 6).
    Int2 target = row.Anchor();
    if (leaves) {
        RemoveItem(item);
        target += row.direction * m_OffGridMoveDistance;
    } else {
        RepositionItem(item, target);
    }

    if (isTyped && obstacle) {
        const Ref<GridObstacle> overlapping = GetOverlappingObstacle(*obstacle);
        (overlapping ? overlapping : obstacle)->IconPop();
    }
    // The old index is passed because RepositionItem may have changed m_Index. A boat that could
    // not move uncovers nothing.
    if (item.Move(target, isForward, leaves)) CheckForHiddenReveal(oldIndex, item.GetSize(), item);
    if (leaves || target != oldIndex) OnItemMove.Raise(item);
    return leaves;
}

void GridManager::CheckForHiddenReveal(Int2 oldIndex, Int2 size, GridItem& mover) {
    for (const Int2 cell : CellsOf(oldIndex, size)) {
        for (const Int2 step : {Int2(-1, 0), Int2(1, 0), Int2(0, -1), Int2(0, 1)}) {
            if (!IsIndexValid(cell + step)) continue;
            const Ref<GridItem> neighbour = m_Grid[cell + step].m_GridItem;
            // The mover is left out, as its new cells may border its old ones.
            if (neighbour && neighbour != Ref(mover)) neighbour->Reveal();
        }
    }
}

void GridManager::TryDispenseItems() {
    for (const Ref<BoatDispenser>& dispenser : m_BoatDispensers) {
        if (!IsCellsUnlockedAndEmpty(dispenser->GetNextBoatIndex(), dispenser->GetNextBoatSize())) continue;
        const Ref<GridItem> boat = dispenser->DispenseItem();
        if (!boat) continue;
        boat->Object().SetParent(m_ItemsParent);
        // Marked at once, so that the next dispenser in the loop sees these cells as taken.
        InsertItem(*boat, boat->m_Index);
    }
}

void GridManager::BoatPickerUsed(GridItem& item) {
    item.m_IsInteractable = false;
    BoatPickerHeli& helicopter = *BorrowFlyer("BoatPickerHeli").Get<BoatPickerHeli>();
    helicopter.Object().SetPosition(m_HeliOrigin->Position());
    // Its cells, since the boat itself may still be gliding onto them.
    const Vec3 place = m_ItemsParent->PointToWorld(item.GetPivotPosition(item.m_Index));
    helicopter.MoveToBoat(place, item.Object().Rotation(), Bind([this, boat = Ref(item), &helicopter] {
                              if (boat && !boat->IsSunk()) {
                                  CarryOff(*boat, helicopter);
                              } else {
                                  SendHome(helicopter);
                              }
                          }));
}

void GridManager::CarryOff(GridItem& item, BoatPickerHeli& helicopter) {
    CheckForHiddenReveal(item.m_Index, item.GetSize(), item);
    item.PickerMove(true);

    FrontRow row(item, item.GetFacing());
    while (IsOnBoard(row)) row.first += row.direction;
    const Int2 target = row.Anchor() + row.direction * m_OffGridMoveDistance;
    RemoveItem(item);
    item.Move(target, true, true, {}, [&item] { item.PickerMove(false); });
    OnItemMove.Raise(item);
    helicopter.Move(item.GetPivotPosition(target), Bind([this, &helicopter] { SendHome(helicopter); }));
}

void GridManager::SendHome(BoatPickerHeli& helicopter) {
    SceneObject& object = helicopter.Object();
    const Vec3 home = m_HeliOrigin->Position();
    // Going inactive is what makes the flyer count as returned in IsBusy and BorrowFlyer.
    helicopter.MoveToBase(home, LookRotation(home - object.Position()), [&object] { object.SetActive(false); });
}
