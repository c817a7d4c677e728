#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/scene/Template.h"
#include "puzzle/board/EmergencyType.h"
#include "puzzle/board/Grid.h"
#include "puzzle/board/GridCell.h"
#include "puzzle/quay/Container.h"

class BoatDispenser;
class BoatPickerHeli;
class GridBlocker;
class GridBlockerKey;
class PoolScript;
class SlotsManager;
struct ColorSettingSO;
struct LevelLayoutData;

/// The board of one level. Its cells' marks change at the tap, before the boat is seen to move. The quay must lie
/// outside its object.
class GridManager : public SingletonBehaviour<GridManager> {
public:
    /// A boat has given up cells.
    static inline StaticEvent<GridItem&> OnItemMove;
    /// No boat is left on the board or at the quay.
    static inline StaticEvent<> OnComplete;

    int m_TotalBoatsInLevel = 0;  ///< Counted by `Initialize`.
    Int2 m_Size{0, 0};
    int m_OffGridMoveDistance = 10;  ///< Cells that a leaving boat goes beyond its last place on the board.
    Grid<GridCell> m_Grid;
    Ref<Transform> m_ItemsParent;  ///< Holds the boats. Cell (x, y) is at (x, 0, y) in its frame.
    Ref<Transform> m_ObstaclesParent;
    Ref<Transform> m_AreaLockParent;
    Ref<Transform> m_SpawnersParent;
    Ref<Transform> m_GridBlockerParent;  ///< Holds the barriers and the keys.
    Ref<Transform> m_DispenserParent;
    bool m_AllowExitBackward = true;
    const ColorSettingSO* m_ColorSetting = nullptr;
    Ref<SlotsManager> m_SlotsManager;
    std::vector<Ref<BoatDispenser>> m_BoatDispensers;  ///< Collected by `Initialize`.
    std::shared_ptr<const LevelLayoutData> m_LevelLayoutData;
    Ref<Transform> m_HeliOrigin;
    Template m_GridBlockerKeyTemplate;
    Template m_GridBlockerTemplate;
    Template m_BoatDispenserTemplate;

    static Ref<PoolScript> m_Pool();

    void OnEnabled() override;
    void OnDisabled() override;

    // Building

    /// Builds the board from its data unless it has boats already, and makes it ready for play.
    void Initialize();
    void CreateLevelFromData();
    void AddItemToStation(ItemColor color);

    // Play

    /// The slide rule. A tap drags a boat by its own `GetFacing()`. True when the boat leaves the board.
    bool DragItem(GridItem& item, Vec2 drag);
    /// Sends a helicopter to carry the boat off the board, over whatever is in its way.
    void BoatPickerUsed(GridItem& item);
    /// Each dispenser that has room in front of it lets out one boat.
    void TryDispenseItems();
    /// Uncovers the boats that lie edge to edge with a rectangle of cells.
    void CheckForHiddenReveal(Int2 oldIndex, Int2 size, GridItem& mover);
    /// Finds passengers of the wanted colours on the board, and counts them off `required`.
    PassengerSources GetGridItemSourceContainers(ByColor<int>& required) const;
    /// The win test.
    void CheckWin();
    /// A boat, a dart or a helicopter is under way.
    bool IsBusy() const;
    /// A pooled dart or helicopter, which goes back to its pool with the level if it is still out by then.
    SceneObject& BorrowFlyer(std::string_view poolName);

    // Marks. Cells outside the board are passed over.

    void InsertItem(GridItem& item, Int2 index);
    void InsertObject(GridObject& object, Int2 index);
    void RemoveItem(GridItem& item);
    /// Clears only the marks that name the object.
    void RemoveObject(GridObject& object);
    void RepositionItem(GridItem& item, Int2 index);

    // Cells. One outside the board is never free. `obstacle` is the first one on the cell that decided.

    bool IsIndexValid(Int2 index) const;
    bool IsCellsValid(Int2 index, Int2 direction, int length) const;
    bool IsCellUnlockedAndEmpty(Int2 index, Ref<GridObstacle>& obstacle) const;
    bool IsCellsUnlockedAndEmpty(Int2 index, Int2 direction, int length, Ref<GridObstacle>& obstacle) const;
    bool IsCellsUnlockedAndEmpty(Int2 index, Int2 size) const;

    // Contents. The lists hold what is active.

    int GetTotalBoatsInLevel() const { return m_TotalBoatsInLevel; }
    /// On the board, in dispensers, or waiting for a slot.
    int GetCurrentBoatsInLevel() const { return m_ItemsParent->ChildCount(); }
    std::vector<Ref<GridItem>> GetGridItems() const;
    std::vector<Ref<Container>> GetGridBoats() const;
    std::vector<Ref<GridBlocker>> GetGridBlockers() const;
    std::vector<Ref<GridBlockerKey>> GetGridBlockerKeys() const;
    std::vector<Ref<BoatDispenser>> GetBoatDispensers() const;
    std::vector<Ref<Item>> GetStationItems() const;
    const Grid<GridCell>& GetGridCells() const { return m_Grid; }

    // Typed vehicles and their obstacles

    /// The obstacle of the highest priority among those that overlap this one and outrank it.
    Ref<GridObstacle> GetOverlappingObstacle(const GridObstacle& obstacle) const;
    static Ref<GridObstacle> GetMaxPriorityObstacle(const GridCell& cell, int priority);
    void RemoveObstacle(GridObstacle& obstacle);
    static bool TryGetEmergencyObstacle(const GridCell& cell, EmergencyType type, Ref<GridObstacle>& obstacle);
    /// Along a row, passing over obstacles that are outranked.
    bool TryGetEmergencyObstacle(Int2 index, Int2 direction, int length, EmergencyType type,
                                 Ref<GridObstacle>& obstacle) const;
    static bool TryGetSecurityTarget(const GridCell& cell, EmergencyType type, Ref<GridItem>& target);
    /// On the ring round a rectangle of cells.
    bool TryGetSecurityTarget(Int2 index, Int2 size, EmergencyType type, Ref<GridItem>& target) const;
    /// Sends a boat off the board through whatever is in its way.
    bool AutoSolveGridItem(GridItem& item);
    void DisableBlockerObstacles();

private:
    /// The row of cells just ahead of a boat that slides.
    struct FrontRow {
        FrontRow(const GridItem& item, Vec2 drag);

        /// The anchor of the boat when this row is the one ahead of it.
        Int2 Anchor() const { return first - direction * lead; }

        Int2 direction;
        int lead;  ///< Cells from the anchor to the row.
        Int2 first;
        Int2 side;
        int width;
    };

    bool IsOnBoard(const FrontRow& row) const { return IsCellsValid(row.first, row.side, row.width); }
    /// The cells of an object's footprint that are on the board.
    std::vector<Int2> CellsUnder(const GridObject& object) const;
    void RemoveSunkBoat(GridItem& item);
    void CarryOff(GridItem& item, BoatPickerHeli& helicopter);
    void SendHome(BoatPickerHeli& helicopter);

    void CreateBoats();
    void CreateBlockers();
    void CreateDispensers();
    void Crew(GridItem& boat, ItemColor color, const std::vector<ItemColor>& passengers);

    std::vector<Ref<SceneObject>> m_Flyers;
};
