/*
 * Turns a time into a value in one of two ways: through a named ease when the curve has no keys,
 * or else by finding the two keys around the time and joining them with a cubic.
 */
#include "engine/time/AnimationCurve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/easing.hpp>

namespace {

float Eased(Ease ease, float t) {
    // Times outside the range give exactly 0 or 1, so a back ease overshoots only in between.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
    }
    return t;
}

/// The cubic that leaves one key and reaches the next, each at its slope.
float Between(const AnimationCurve::Key& from, const AnimationCurve::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per second, hence the factor `span`. Flat keys (0, 0) and (0.5, 1) at time 0.25
    // give t = 0.5 and the value 0.5.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (!m_Keys) return Eased(m_Ease, time);
    // The first key strictly later than `time`, so two keys at the same time never make a span of
    // zero.
    const auto next = std::ranges::upper_bound(*m_Keys, time, {}, &Key::time);
    if (next == m_Keys->begin()) return next->value;
    if (next == m_Keys->end()) return m_Keys->back().value;
    return Between(*(next - 1), *next, time);
}
