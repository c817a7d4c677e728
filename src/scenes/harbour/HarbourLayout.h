#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "scenes/models/Quay.h"

/// Where everything of a level stands, in world space. The middle of cell (x, y) is (x, 0, y).
struct HarbourLayout {
    static constexpr int c_QueueCapacity = 40;

    /// The mats take the shape that suits the screen the level opens on; any other screen still sees all of it.
    /// The berths are as long as `longestBoat`, so a level of short boats keeps its quay nearer the board.
    HarbourLayout(Int2 boardSize, int slotCount, int queueCount, Int2 screenSize = {1080, 1920},
                  int longestBoat = Models::c_LongestBerth);

    Int2 boardSize;
    /// Cells that a leaving boat goes past its last place on the board: as many as the longest boat is long, so that
    /// one waiting there for a berth lies clear of every cell. Its bow still stops short of the jetties.
    int offBoardCells;
    int berthLength;       ///< In cells, from the quay wall to the ends of the jetties.
    Vec3 quay;             ///< The middle of the quay wall, at the waterline.
    float promenadeDepth;  ///< From the wall to the town.
    Vec3 laneLeftBottom, laneLeftTop, laneRightBottom, laneRightTop;
    std::vector<Vec3> slots;   ///< The middle of each berth, from the left: where a boat parks.
    std::vector<Vec3> queues;  ///< The first spot of each queue, from the left.
    Int2 queueSpots;           ///< Spots in a row, and rows. They are `Models::c_QueueGap` apart.
    Vec3 helicopterOrigin;     ///< Off the screen.
};

/// How a harbour is shown on a screen: as large as fits between the bars of the interface.
struct HarbourView {
    // The lens that the placement is made for.
    static constexpr float c_FieldOfView = 15;
    static constexpr float c_FitAspect = 9.f / 16;
    static constexpr float c_NearPlane = 20;
    static constexpr float c_FarPlane = 400;
    /// In the interface's units: on a wider screen the offers keep to a span this wide, near the board.
    static constexpr float c_WidestOfferSpan = 1440;

    HarbourView(const HarbourLayout& layout, Int2 screenSize);

    Vec3 cameraPosition;
    Quat cameraRotation;
    Vec3 fisher;
    Vec3 ferryStation;
    float offerScale;  ///< Of those two, which keeps their size on the screen the same in every level.
};
