/*
 * Implements the saturating integer arithmetic and the vector and rotation helpers. The helpers
 * that must cope with a missing direction share one shortest length, below which a vector counts
 * as having none. Look rotations and both blends normalise their result, so rounding doesn't leave
 * them off unit length.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {

constexpr float c_ShortestDirection = 1e-5f;

// 64 bits hold the sum or product of any two ints exactly, so the clamp sees the true result:
// 2147483647 + 1 comes back as 2147483647.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int SaturatingAdd(int a, int b) { return Saturated(std::int64_t{a} + b); }

int SaturatingMultiply(int a, int b) { return Saturated(std::int64_t{a} * b); }

Vec3 NormalizedOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > c_ShortestDirection ? vector / length : c_Zero;
}

float AngleBetween(Vec3 a, Vec3 b) {
    a = NormalizedOrZero(a);
    b = NormalizedOrZero(b);
    if (a == c_Zero || b == c_Zero) return 0;
    // The arctangent of sine and cosine stays accurate near 0 and 180 degrees, where an arccosine
    // of the dot product would lose precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat Euler(float x, float y, float z) { return AngleAxis(y, c_Up) * AngleAxis(x, c_Right) * AngleAxis(z, c_Forward); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = NormalizedOrZero(forward);
    if (forward == c_Zero) return c_NoRotation;
    Vec3 right = NormalizedOrZero(glm::cross(up, forward));
    if (right == c_Zero) right = glm::normalize(glm::cross(forward, std::abs(forward.z) < 0.9f ? c_Forward : -c_Up));
    return glm::normalize(glm::quat_cast(Mat3(right, glm::cross(forward, right), forward)));
}

Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means that
    // blending these two would go the long way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }
