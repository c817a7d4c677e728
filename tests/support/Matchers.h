/*
 * Compares vectors by the length of their difference and prints them readably when a match fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/Math.h"

/// `EXPECT_THAT(boat.Position(), IsNear(Vec3(1, 0, 2)))`, for vectors of any size.
MATCHER_P2(IsWithin, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }
MATCHER_P(IsNear, expected, "") { return glm::length(arg - expected) <= 1e-3f; }

namespace glm {

// GoogleTest finds this by the namespace of its argument, so it must stay in `glm`.
template <length_t Size, class T, qualifier Q>
void PrintTo(const vec<Size, T, Q>& vector, std::ostream* out) {
    for (length_t i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
