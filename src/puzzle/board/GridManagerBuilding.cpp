/*
 * Fills the board with boats, barriers, keys and dispensers from the level data, or takes over
 * boats and barriers that already stand in the scene, and readies them for play. The creation
 * steps share Place, which sets a new piece under its holder, and Crew, which gives a boat its
 * colour and passengers. Marks are written as boats, barriers and keys are made, so that the first
 * TryDispenseItems, at the end of Initialize, sees which cells are taken.
 */
#include <optional>

#include "engine/scene/World.h"
#include "puzzle/board/BoatDispenser.h"
#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerKey.h"
#include "puzzle/board/GridItem.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/board/LevelLayoutData.h"
#include "puzzle/colors/ColorSettingSO.h"
#include "puzzle/quay/Item.h"
#include "puzzle/quay/SlotsManager.h"

namespace {

// The position is in the holder's frame. Without a rotation the piece keeps the one it was created
// with.
template <class Piece>
Piece& Place(const Template& source, Transform& holder, Vec3 position, std::optional<Quat> rotation = {}) {
    Piece& piece = holder.GetWorld().Instantiate<Piece>(source, holder);
    piece.Object().SetLocalPosition(position);
    if (rotation) piece.Object().SetLocalRotation(*rotation);
    return piece;
}

}  // namespace

void GridManager::Initialize() {
    if (m_ItemsParent->Object().GetInTree<GridItem>()) {
        // Barriers and keys built from data are readied as they are made, so they need this only
        // when they were already in the scene. Boats are readied below in both cases.
        for (const Ref<GridBlocker>& blocker : GetGridBlockers()) blocker->Initialize();
        for (const Ref<GridBlockerKey>& key : GetGridBlockerKeys()) key->Initialize();
    } else {
        CreateLevelFromData();
    }
    for (const Ref<GridItem>& boat : GetGridItems()) boat->Initialize();
    // Boats that wait in dispensers are built under the items parent too, so they are counted
    // here.
    m_TotalBoatsInLevel = GetCurrentBoatsInLevel();
    m_BoatDispensers = Object().GetAllInTree<BoatDispenser>();
    for (const Ref<BoatDispenser>& dispenser : m_BoatDispensers) dispenser->Initialize();
    TryDispenseItems();
}

void GridManager::CreateLevelFromData() {
    CreateBoats();
    for (const ItemColor color : m_LevelLayoutData->m_StationPassengerColors) AddItemToStation(color);
    CreateBlockers();
    CreateDispensers();
}

void GridManager::AddItemToStation(ItemColor color) {
    if (const Ref<Item> passenger = m_ColorSetting->GetPassengerItem(GetWorld(), color)) {
        m_SlotsManager->AddItem(*passenger);
    }
}

void GridManager::CreateBoats() {
    const LevelLayoutData& data = *m_LevelLayoutData;
    for (std::size_t i = 0; i < data.m_Boats.size(); ++i) {
        // The lists run in parallel, one entry per boat. A shorter one makes at() throw instead of
        // reading past its end.
        auto& boat =
            Place<GridItem>(data.m_Boats[i], *m_ItemsParent, data.m_BoatPositions.at(i), data.m_BoatRotations.at(i));
        // Must be set before Initialize picks the cover or the model by it.
        boat.m_IsHidden = data.m_HiddenIndexes.at(i);
        InsertItem(boat, data.m_BoatIndexes.at(i));
        Crew(boat, data.m_BoatColors.at(i), data.m_PassengerColors.at(i).itemColors);
    }
}

void GridManager::CreateBlockers() {
    const LevelLayoutData& data = *m_LevelLayoutData;
    for (std::size_t i = 0; i < data.m_BlockerIndexes.size(); ++i) {
        auto& blocker = Place<GridBlocker>(m_GridBlockerTemplate, *m_GridBlockerParent, data.m_BlockerPositions.at(i),
                                           data.m_BlockerRotations.at(i));
        blocker.m_Color = data.m_BlockerColors.at(i);
        // The size decides which cells InsertObject marks, so it is set first. Initialize follows
        // when colour, size and index are in place.
        blocker.SetSize(data.m_BlockerSizes.at(i));
        InsertObject(blocker, data.m_BlockerIndexes[i]);
        blocker.Initialize();
    }
    for (std::size_t i = 0; i < data.m_KeyIndexes.size(); ++i) {
        auto& key = Place<GridBlockerKey>(m_GridBlockerKeyTemplate, *m_GridBlockerParent, data.m_KeyPositions.at(i));
        key.m_Color = data.m_KeyColors.at(i);
        InsertObject(key, data.m_KeyIndexes[i]);
        key.Initialize();
    }
}

void GridManager::CreateDispensers() {
    const LevelLayoutData& data = *m_LevelLayoutData;
    for (std::size_t i = 0; i < data.m_DispenserIndexes.size(); ++i) {
        auto& dispenser = Place<BoatDispenser>(m_BoatDispenserTemplate, *m_DispenserParent,
                                               data.m_DispenserPositions.at(i), data.m_DispenserRotations.at(i));
        dispenser.m_Index = data.m_DispenserIndexes[i];
        std::vector<Ref<GridItem>> feed;
        for (const DispenserBoat& entry : data.m_DispenserBoats.at(i).dispenserBoats) {
            auto& boat = Place<GridItem>(entry.boat, *m_ItemsParent, entry.boatPosition);
            Crew(boat, entry.boatColor, entry.passengerColors);
            // The index comes from the data, and the parts of the footprint outside the board get
            // no mark.
            InsertItem(boat, entry.boatIndex);
            feed.push_back(boat);
        }
        dispenser.UpdateBoatFeedList(std::move(feed));
    }
}

void GridManager::Crew(GridItem& boat, ItemColor color, const std::vector<ItemColor>& passengers) {
    const Ref<Container> container = boat.Object().Get<Container>();
    // Without a container the boat takes neither colour nor passengers.
    if (!container) return;
    container->m_Color = color;
    for (const ItemColor passengerColor : passengers) {
        if (const Ref<Item> passenger = m_ColorSetting->GetPassengerItem(GetWorld(), passengerColor)) {
            container->AddItemInstantly(*passenger);
        }
    }
}
