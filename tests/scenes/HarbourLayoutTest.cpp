/*
 * Checks the harbour's geometry without drawing it. A layout follows from board size, slots,
 * queues and screen, a view follows from the layout, and the first test projects the layout's
 * corners through a Camera into pixels. The other two stay mostly in world units and look for mats
 * that overlap and berths too short for their boats.
 */
#include "scenes/harbour/HarbourLayout.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "scenes/models/Quay.h"
#include "support/TestWorld.h"

namespace {

/// The corners of all that a player must see.
std::vector<Vec3> PlayArea(const HarbourLayout& layout) {
    const Vec3 berth(Models::c_BerthWidth / 2, 0, 0);
    // A queue's position is the centre of its first spot, so the far edge of n spots lies n - 0.5
    // gaps away: with 3 spots the centres are at 0, 1 and 2 gaps and the edge at 2.5. Board cells
    // are centred on whole numbers, hence the 0.5 at the board's edges.
    const Vec2 queue = (Vec2(layout.queueSpots) - 0.5f) * Models::c_QueueGap;
    return {{-0.5f, 0, -0.5f},
            {layout.boardSize.x - 0.5f, 0, -0.5f},
            layout.slots.front() - berth,
            layout.slots.back() + berth,
            layout.queues.front() - c_Right * Models::c_QueueGap.x / 2.f,
            layout.queues.back() + Vec3(queue.x, 0, 0),
            layout.queues.back() + Vec3(queue.x, 0, queue.y)};
}

TEST(HarbourLayout, EveryLevelFillsTheRoomBetweenTheBarsOnEveryScreen) {
    TestWorld world;
    Camera& camera = world.Make<Camera>();
    camera.m_FieldOfView = HarbourView::c_FieldOfView;
    camera.m_FitAspect = HarbourView::c_FitAspect;

    for (const Int2 screen : {Int2(540, 1260), {540, 960}, {768, 1024}, {1280, 720}}) {
        world.SetScreenSize(screen);
        // The bars scale with the tighter side of a 1080x1920 design. On 1280x720 the unit is
        // min(1.185, 0.375) = 0.375, so the room runs from y 123.75 to 671.25.
        const float unit = std::min(screen.x / 1080.f, screen.y / 1920.f);
        const Vec2 roomLow(0, 330 * unit);
        const Vec2 roomHigh(screen.x, screen.y - 130 * unit);
        for (const Int2 board : {Int2(2, 2), {6, 7}, {12, 3}, {3, 14}, {12, 14}}) {
            for (const auto& [slots, queues] : {std::pair(1, 1), {8, 2}, {4, 10}, {7, 7}}) {
                SCOPED_TRACE(fmt::format("{}x{}, {} slots, {} queues on {}x{}", board.x, board.y, slots, queues,
                                         screen.x, screen.y));
                const HarbourLayout layout(board, slots, queues, screen);
                const HarbourView view(layout, screen);
                camera.Object().SetPosition(view.cameraPosition);
                camera.Object().SetRotation(view.cameraRotation);

                Vec2 low(screen), high(0);
                for (const Vec3 corner : PlayArea(layout)) {
                    const Vec3 pixel = camera.WorldToScreenPoint(corner);
                    low = glm::min(low, Vec2(pixel));
                    high = glm::max(high, Vec2(pixel));
                    EXPECT_TRUE(pixel.z > HarbourView::c_NearPlane && pixel.z < HarbourView::c_FarPlane);
                }
                EXPECT_TRUE(low.x >= roomLow.x && low.y >= roomLow.y && high.x <= roomHigh.x && high.y <= roomHigh.y);
                const Vec2 share = (high - low) / (roomHigh - roomLow);
                // Only the tighter direction can be filled, so the larger share counts; boards of
                // two rows are exempt.
                if (board.y > 2) {
                    EXPECT_GT(std::max(share.x, share.y), 0.75f);
                }

                // Screen y grows upwards, so the fisher sits behind the lower bar and the
                // helicopter starts below the edge of the screen.
                EXPECT_LT(camera.WorldToScreenPoint(view.fisher).y, roomLow.y);
                EXPECT_LT(camera.WorldToScreenPoint(layout.helicopterOrigin).y, 0);
            }
        }
    }
}

TEST(HarbourLayout, MatsHoldAFullQueueAndKeepApart) {
    // Starts at 2 because the spacing is measured between the first two queues.
    for (int queues = 2; queues <= 10; ++queues) {
        const HarbourLayout layout({8, 9}, 6, queues);
        const Vec2 mat = Vec2(layout.queueSpots) * Models::c_QueueGap + 2 * Models::c_MatMargin;
        EXPECT_GE(layout.queueSpots.x * layout.queueSpots.y, HarbourLayout::c_QueueCapacity);
        EXPECT_GT(layout.queues[1].x - layout.queues[0].x, mat.x) << queues;
    }
}

TEST(HarbourLayout, BerthsHoldTheLongestBoatAndShortBoatsBringTheHarbourCloser) {
    for (const Int2 screen : {Int2(540, 960), {411, 960}, {768, 1024}}) {
        const HarbourLayout longBerths({5, 5}, 6, 4, screen);
        const HarbourView fromLongBerths(longBerths, screen);
        for (int longest = 2; longest <= Models::c_LongestBerth; ++longest) {
            SCOPED_TRACE(fmt::format("boats up to {} long on {}x{}", longest, screen.x, screen.y));
            const HarbourLayout layout({5, 5}, 6, 4, screen, longest);
            const float boardTop = layout.boardSize.y - 0.5f;
            EXPECT_GE(layout.offBoardCells, longest) << "a boat waiting off the board lies clear of it";
            // At the full berth length there is nothing to gain over the reference, so a quay
            // strictly closer is asked of shorter boats only.
            if (longest < Models::c_LongestBerth) {
                EXPECT_LT(layout.quay.z, longBerths.quay.z);
            }
            for (const Vec3 slot : layout.slots) {
                // A parked boat lies between the quay wall and the ends of the jetties, clear of the way along the top.
                EXPECT_LE(slot.z + longest / 2.f, layout.quay.z);
                EXPECT_GE(slot.z - longest / 2.f, layout.quay.z - layout.berthLength);
                EXPECT_GT(slot.z - longest / 2.f, boardTop + layout.offBoardCells);
            }
            const HarbourView view(layout, screen);
            // The slack lets rounding pass where both cameras stand at the same height.
            EXPECT_LE(view.cameraPosition.y, fromLongBerths.cameraPosition.y + 1e-3f);
        }
    }
}

}  // namespace
