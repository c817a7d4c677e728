#include "scenes/harbour/HarbourLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scenes/models/Quay.h"

namespace {

constexpr float c_Pitch = 56;

// On the ground, in cells.
constexpr float c_LaneOffset = 1;  // From the board's edge to the middle of the lane.
// A boat that leaves the top row sideways goes round the corner only if the lane is more than 2 cells from that row.
constexpr float c_TopLaneOffset = 1.55f;
constexpr float c_JettyClearance = 0.1f;  // From the bow of a boat that waits off the board to the jetties.
constexpr float c_SideMargin = 0.75f;
constexpr float c_BottomMargin = 0.25f;
constexpr float c_MatSetback = 0.34f;
constexpr float c_MatSpacing = 0.08f;
constexpr float c_WidestMatSpacing = 0.5f;
constexpr float c_PromenadeMargin = 0.2f;
constexpr float c_NarrowestView = 8.2f;

// On the screen, in the interface's reference units.
constexpr Vec2 c_ReferenceSize{1080, 1920};
constexpr Int2 c_TallestScreen{1080, 2520};
constexpr float c_TopBar = 130;
constexpr float c_BottomBars = 330;
constexpr float c_OfferUnit = 70;         // The size of one unit of an offer's model.
constexpr Vec2 c_OfferInset{140, 231};    // From a bottom corner.
constexpr float c_HelicopterRoom = 10;    // From the offers to below the screen, in their units.
constexpr float c_SpareRoomAbove = 0.4f;  // The town's share of the height that the harbour doesn't need.

/// What a camera sees of the water from a height of 1. All of it grows in step with the height.
class Lens {
public:
    explicit Lens(Vec2 screen)
        : m_Size(screen / std::min(screen.x / c_ReferenceSize.x, screen.y / c_ReferenceSize.y)),
          m_Slope(2 * std::tan(glm::radians(HarbourView::c_FieldOfView / 2)) / c_ReferenceSize.y) {}

    /// The screen, in reference units.
    Vec2 Size() const { return m_Size; }

    /// The water seen at `x` from the middle of the screen and `y` from its bottom, from the point below the camera.
    Vec3 WaterAt(float x, float y) const {
        const Vec3 ray = Euler(c_Pitch, 0, 0) * Vec3(x * m_Slope, (y - m_Size.y / 2) * m_Slope, 1);
        return ray / -ray.y + c_Up;
    }
    Vec3 FarCorner() const { return WaterAt(m_Size.x / 2, m_Size.y - c_TopBar); }

    /// Where a point of the water lies on the screen, in the units of `WaterAt`, seen from a height of 1 above
    /// the origin.
    Vec2 ScreenAt(Vec3 point) const {
        const Vec3 ray = glm::inverse(Euler(c_Pitch, 0, 0)) * (point - c_Up);
        return {ray.x / ray.z / m_Slope, ray.y / ray.z / m_Slope + m_Size.y / 2};
    }

    /// The view widens towards the top, and the queues always lie above its middle.
    float QuayHalfWidth() const { return WaterAt(m_Size.x / 2, m_Size.y * 0.55f).x; }

private:
    Vec2 m_Size;
    float m_Slope;
};

Vec2 MatSize(Int2 spots) { return Vec2(spots) * Models::c_QueueGap + 2 * Models::c_MatMargin; }

float NearEdge() { return -0.5f - c_BottomMargin; }
float FarEdge(const HarbourLayout& layout) { return layout.quay.z + layout.promenadeDepth + Models::c_QuayHeight / 2; }

/// A point on the water that must be on the screen, and how far out to each side the width there reaches.
struct Edge {
    float z;
    float halfWidth;
};

/// The nearest reach of each part: the widest on the screen for its width.
std::vector<Edge> Edges(const HarbourLayout& layout) {
    const float board = layout.boardSize.x / 2.f + c_SideMargin;
    const float berths = (layout.slots.size() + 0.3f) * Models::c_BerthWidth / 2;
    const float mat = MatSize(layout.queueSpots).x + c_MatSpacing;
    const float spread = layout.queues.empty() ? 0 : layout.queues.back().x - layout.queues.front().x;
    const float mats = std::max(layout.queues.size() * mat, spread + mat) / 2;
    return {{NearEdge(), std::max(board, c_NarrowestView / 2)},
            {layout.quay.z - layout.berthLength, berths},
            {layout.quay.z + c_MatSetback, mats}};
}

/// Whether the harbour fits the room when the camera at this height keeps its far edge at the top of the room.
bool Fits(const HarbourLayout& layout, const Lens& lens, float height) {
    const float foot = FarEdge(layout) - height * lens.FarCorner().z;
    if (lens.ScreenAt(Vec3(0, 0, NearEdge() - foot) / height).y < c_BottomBars) return false;
    for (const Edge& edge : Edges(layout)) {
        const Vec2 point = lens.ScreenAt(Vec3(edge.halfWidth, 0, edge.z - foot) / height);
        if (point.x > lens.Size().x / 2) return false;
    }
    return true;
}

/// The lowest camera from which all of the harbour fits between the bars.
float CameraHeight(const HarbourLayout& layout, const Lens& lens) {
    float low = 1;
    float high = 1000;
    for (int step = 0; step < 40; ++step) {
        const float middle = (low + high) / 2;
        (Fits(layout, lens, middle) ? high : low) = middle;
    }
    return high;
}

void ShapeQueues(HarbourLayout& layout, int spotsInRow) {
    layout.queueSpots = {spotsInRow, (HarbourLayout::c_QueueCapacity + spotsInRow - 1) / spotsInRow};
    layout.promenadeDepth = c_MatSetback + MatSize(layout.queueSpots).y + c_PromenadeMargin;
}

/// Wide mats take width and narrow ones height: this picks the shape that lets the camera come closest on the screen
/// that the level opens on.
void PlaceQueues(HarbourLayout& layout, const Lens& lens) {
    int bestRow = 0;
    float height = std::numeric_limits<float>::max();
    for (const int spotsInRow : {8, 7, 6, 5, 4}) {
        ShapeQueues(layout, spotsInRow);
        if (CameraHeight(layout, lens) >= height) continue;
        height = CameraHeight(layout, lens);
        bestRow = spotsInRow;
    }
    ShapeQueues(layout, bestRow);

    // The mats spread over the width that the screen shows at their depth.
    const float count = layout.queues.size();
    const float mat = MatSize(layout.queueSpots).x;
    const float pitch = std::clamp(2 * height * lens.QuayHalfWidth() / std::max(count, 1.f), mat + c_MatSpacing,
                                   mat + c_WidestMatSpacing);
    const Vec3 firstSpot(-(bestRow - 1) * Models::c_QueueGap.x / 2, Models::c_QuayHeight,
                         c_MatSetback + Models::c_MatMargin + Models::c_QueueGap.y / 2);
    for (int i = 0; i < count; ++i)
        layout.queues[i] = layout.quay + firstSpot + c_Right * (i - (count - 1) / 2) * pitch;
}

}  // namespace

HarbourLayout::HarbourLayout(Int2 size, int slotCount, int queueCount, Int2 screenSize, int longestBoat)
    : boardSize(size),
      offBoardCells(std::max(longestBoat, 1)),
      berthLength(std::clamp(longestBoat, 1, Models::c_LongestBerth)),
      queues(queueCount) {
    const Vec2 low(-0.5f);
    const Vec2 high = Vec2(size) - 0.5f;
    quay = {(low.x + high.x) / 2, 0, high.y + offBoardCells + c_JettyClearance + berthLength};

    laneLeftBottom = {low.x - c_LaneOffset, 0, low.y - c_LaneOffset};
    laneLeftTop = {low.x - c_LaneOffset, 0, high.y + c_TopLaneOffset};
    laneRightBottom = {high.x + c_LaneOffset, 0, low.y - c_LaneOffset};
    laneRightTop = {high.x + c_LaneOffset, 0, high.y + c_TopLaneOffset};

    for (int i = 0; i < slotCount; ++i) {
        slots.push_back(quay + Vec3((i - (slotCount - 1) / 2.f) * Models::c_BerthWidth, 0, -berthLength / 2.f));
    }
    PlaceQueues(*this, Lens(screenSize.x > 0 && screenSize.y > 0 ? Vec2(screenSize) : c_ReferenceSize));

    const HarbourView tallest(*this, c_TallestScreen);
    helicopterOrigin = {quay.x, 3, tallest.fisher.z - c_HelicopterRoom * tallest.offerScale};
}

HarbourView::HarbourView(const HarbourLayout& layout, Int2 screenSize) : cameraRotation(Euler(c_Pitch, 0, 0)) {
    const Lens lens(glm::max(screenSize, 1));
    float height = CameraHeight(layout, lens);
    // The lowest camera has the far edge at the top of the room, where the harbour is widest on the screen. A screen
    // with height to spare then has it all below the board: the camera rises along its own up, which moves everything
    // down the screen without changing its width, until the town gets its share of it.
    Vec3 foot(layout.quay.x, 0, FarEdge(layout) - height * lens.FarCorner().z);
    const Vec3 up = cameraRotation * c_Up;
    const Vec3 near = Vec3(0, 0, NearEdge() - foot.z) / height;
    const Vec3 far = Vec3(0, 0, FarEdge(layout) - foot.z) / height;
    const float spare = lens.ScreenAt(near).y - c_BottomBars;
    const float nearStep = lens.ScreenAt(near).y - lens.ScreenAt(near - up).y;
    const float farStep = lens.ScreenAt(far).y - lens.ScreenAt(far - up).y;
    const float share = c_SpareRoomAbove / (1 - c_SpareRoomAbove);
    const float rise = std::max(spare, 0.f) * share / (farStep + share * nearStep) * height;
    foot += Vec3(up.x, 0, up.z) * rise;
    height += up.y * rise;
    cameraPosition = foot + c_Up * height;

    const float offerX = std::min(lens.Size().x, c_WidestOfferSpan) / 2 - c_OfferInset.x;
    fisher = foot + height * lens.WaterAt(-offerX, c_OfferInset.y);
    ferryStation = foot + height * lens.WaterAt(offerX, c_OfferInset.y);
    offerScale = height * lens.WaterAt(c_OfferUnit, c_OfferInset.y).x;
}
