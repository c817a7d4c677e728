#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is x right, y up, z forward. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float c_Pi = 3.14159265358979f;
inline constexpr Vec3 c_Zero{0, 0, 0};
inline constexpr Vec3 c_One{1, 1, 1};
inline constexpr Vec3 c_Right{1, 0, 0};
inline constexpr Vec3 c_Up{0, 1, 0};
inline constexpr Vec3 c_Forward{0, 0, 1};
inline constexpr Quat c_NoRotation{1, 0, 0, 0};

enum class Axis { X, Y, Z };

struct Ray {
    Vec3 origin = c_Zero;
    Vec3 direction = c_Forward;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Runs from 0 to 1 as `t` does, starting and ending at rest.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// `a + b`, held at the ends of the range of int.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// The zero vector for a vector too short to have a direction.
Vec3 NormalizedOrZero(Vec3 vector);
/// 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y. A positive x dips the nose; a positive y turns it to the right.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// The rotation that faces along `forward`; no rotation when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = c_Up);
/// Both take the shorter way round. `Nlerp` is the normalised linear blend; `Slerp` turns evenly and may overshoot.
Quat Nlerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
