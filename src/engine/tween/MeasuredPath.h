#pragma once

#include <vector>

#include "engine/tween/Tween.h"

/// A path with a table of its distances, so that it can be travelled at an even pace.
class MeasuredPath {
public:
    explicit MeasuredPath(const TweenPath& path);

    float Length() const { return m_Distances.back(); }
    /// The point that lies `share` of the length along the path.
    Vec3 At(float share) const;

private:
    /// `t` is 0, 1 and 2 at the three points.
    Vec3 Evaluate(float t) const;

    TweenPath m_Path;
    std::vector<float> m_Distances;
};
