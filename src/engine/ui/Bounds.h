#pragma once

#include <array>

#include "engine/base/Math.h"

/// Four corners: bottom left, top left, top right, bottom right.
using Quad = std::array<Vec3, 4>;

/// An upright rectangle in a plane.
struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Bounds Around(const Quad& corners) {
        Bounds bounds{Vec2(corners[0]), Vec2(corners[0])};
        for (const Vec3& corner : corners) bounds = bounds.Including({Vec2(corner), Vec2(corner)});
        return bounds;
    }

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    Quad Corners() const { return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}}; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Bounds Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Within(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Bounds&) const = default;
};

/// Places in a rectangle, for anchors, pivots and the alignment of text.
namespace Anchor {

inline constexpr Vec2 c_TopLeft{0, 1};
inline constexpr Vec2 c_Top{0.5f, 1};
inline constexpr Vec2 c_TopRight{1, 1};
inline constexpr Vec2 c_Left{0, 0.5f};
inline constexpr Vec2 c_Center{0.5f, 0.5f};
inline constexpr Vec2 c_Right{1, 0.5f};
inline constexpr Vec2 c_BottomLeft{0, 0};
inline constexpr Vec2 c_Bottom{0.5f, 0};
inline constexpr Vec2 c_BottomRight{1, 0};

}  // namespace Anchor
