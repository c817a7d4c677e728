#pragma once

#include <vector>

#include "puzzle/board/GridCell.h"
#include "puzzle/board/GridObject.h"

class GridManager;
class Label;

/// Lets a queue of boats out onto the cells in front of it. It marks no cell: the level locks those that it stands on.
class BoatDispenser : public GridObject {
public:
    /// A move was made, which puts the last release beyond undoing.
    static inline StaticEvent<> OnMove;

    Ref<GridItem> m_LastMoveDispensedItem;
    std::vector<GridCell> m_GridCells;
    Ref<GridManager> parentGrid;
    std::vector<Ref<GridItem>> m_DispenserFeedList;  ///< First out first.
    Ref<Label> m_AmountText;
    Int2 m_DispenserModelSize{2, 2};  ///< How far the model reaches when it faces along the board's x, and along its y.
    Ref<Transform> m_BoatStartPos;    ///< Must face along the dispenser's axis.

    void OnEnabled() override;
    void OnDisabled() override;

    /// Hides the queued boats.
    void Initialize();
    void UpdateBoatFeedList(std::vector<Ref<GridItem>> boats) { m_DispenserFeedList = std::move(boats); }
    const std::vector<Ref<GridItem>>& GetDispenserBoatsFeed() const { return m_DispenserFeedList; }
    void UpdateAmountText();

    /// The cells that the next boat needs; with none left, the dispenser's own.
    Int2 GetNextBoatSize() const;
    Int2 GetNextBoatIndex() const;
    /// Sets the next boat gliding. The caller marks its cells.
    Ref<GridItem> DispenseItem();

    Int2 GetSpawnIndexForNextBoat() const { return m_Index; }
    Vec3 CalculateBoatSpawnPosition() const { return Object().Position(); }

    /// Takes the last boat back in.
    void SetUndoEffect();
    void CheckLastAction() { m_LastMoveDispensedItem = {}; }
};
