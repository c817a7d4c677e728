#pragma once

#include "engine/base/Math.h"

/// The stall stands on the origin and opens towards -z. Its targets stand in the plane z = 0.
namespace Fairground {

inline constexpr float c_HalfWidth = 2.75f;                    ///< Of the opening.
inline constexpr float c_ShelfHeights[] = {4.7f, 3.1f, 1.5f};  ///< From the top down.

/// Of a target of size 1: its width and height, and how far over its shelf its middle is.
inline constexpr float c_TargetWidth = 1;
inline constexpr float c_TargetRise = 0.75f;

// The view holds the whole stall from 9:16 on; a narrower screen sees more above and below. The camera is near enough
// for a ball to drop by no more than its own radius on the way.
inline constexpr Vec3 c_ViewCentre{0, 5.2f, 0};
inline constexpr float c_ViewDistance = 17;
inline constexpr float c_ViewPitch = 17;
inline constexpr float c_FieldOfView = 44;
inline constexpr float c_FitAspect = 9.f / 16;

inline Quat ViewRotation() { return Euler(c_ViewPitch, 0, 0); }
inline Vec3 ViewPosition() { return c_ViewCentre - ViewRotation() * c_Forward * c_ViewDistance; }

}  // namespace Fairground
