/*
 * Walks a three-point route in short chords and records the distance covered after each. A share
 * of the length is then looked up in that table and turned back into a curve parameter, which
 * gives an even pace to the accuracy of the chords.
 */
#include "engine/tween/MeasuredPath.h"

#include <algorithm>

MeasuredPath::MeasuredPath(const TweenPath& path) : m_Path(path) {
    m_Path.subdivisions = std::max(path.subdivisions, 1);
    m_Distances.reserve(2 * m_Path.subdivisions + 1);
    m_Distances.push_back(0);
    Vec3 previous = path.points[0];
    for (int i = 1; i <= 2 * m_Path.subdivisions; ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / static_cast<float>(m_Path.subdivisions));
        m_Distances.push_back(Length() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 MeasuredPath::At(float share) const {
    const float distance = Clamp01(share) * Length();
    // The first entry strictly beyond the distance keeps the divisor below above zero. With a
    // table of 0, 1, 4 and a share of 0.5, the distance is 2, the step 1 + 1/3, and the point a
    // third into the second half.
    const auto next = std::ranges::upper_bound(m_Distances, distance);
    if (next == m_Distances.end()) return m_Path.points[2];
    const float before = *(next - 1);
    const float step = static_cast<float>(next - 1 - m_Distances.begin()) + (distance - before) / (*next - before);
    return Evaluate(step / static_cast<float>(m_Path.subdivisions));
}

Vec3 MeasuredPath::Evaluate(float t) const {
    const auto& points = m_Path.points;
    const int half = t < 1 ? 0 : 1;
    const Vec3 from = points[half];
    const Vec3 to = points[half + 1];
    t -= static_cast<float>(half);
    if (m_Path.shape == TweenPath::Shape::Straight) return Lerp(from, to, t);

    // The middle point's tangent spans its neighbours; an end's runs along its own half.
    const Vec3 middleTangent = (points[2] - points[0]) * 0.5f;
    // Both halves use the same tangent at the middle point, so the route passes it without a
    // corner.
    const Vec3 leaving = half == 0 ? to - from : middleTangent;
    const Vec3 arriving = half == 0 ? middleTangent : to - from;
    return Lerp(from, to, SmoothStep(t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

float TweenPath::Length() const { return MeasuredPath(*this).Length(); }
