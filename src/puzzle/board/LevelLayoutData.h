#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Template.h"
#include "puzzle/colors/ItemColor.h"

struct PassengerColors {
    std::vector<ItemColor> itemColors;
};

struct DispenserBoat {
    std::vector<ItemColor> passengerColors;
    Template boat;
    ItemColor boatColor = ItemColor::NA;
    Int2 boatIndex{0, 0};  ///< Marked for as long as the boat exists, so best off the board.
    Vec3 boatPosition = c_Zero;
};

struct DispenserBoats {
    std::vector<DispenserBoat> dispenserBoats;  ///< First out first.
};

/// What a board is built from. Lists that share a prefix are parallel, and the first two and `m_PassengerColors` go
/// with the boats. Places are local to the board's holders.
struct LevelLayoutData {
    std::vector<bool> m_HiddenIndexes;
    std::vector<Template> m_Boats;
    std::vector<Int2> m_BoatIndexes;
    std::vector<Vec3> m_BoatPositions;
    std::vector<Quat> m_BoatRotations;
    std::vector<ItemColor> m_BoatColors;
    std::vector<PassengerColors> m_PassengerColors;

    std::vector<ItemColor> m_StationPassengerColors;

    std::vector<Int2> m_KeyIndexes;
    std::vector<Vec3> m_KeyPositions;
    std::vector<ItemColor> m_KeyColors;

    std::vector<Int2> m_BlockerIndexes;
    std::vector<Vec3> m_BlockerPositions;
    std::vector<Quat> m_BlockerRotations;
    std::vector<ItemColor> m_BlockerColors;
    std::vector<int> m_BlockerSizes;

    std::vector<Int2> m_DispenserIndexes;
    std::vector<Vec3> m_DispenserPositions;
    std::vector<Quat> m_DispenserRotations;
    std::vector<DispenserBoats> m_DispenserBoats;
};
