#pragma once

#include "engine/scene/Template.h"
#include "engine/time/AnimationCurve.h"

namespace Harbour {

/// The pace of a boat on the board, which the helicopter that carries one must keep.
inline constexpr float c_SecondsPerCell = 0.055f;
inline constexpr Ease c_SlideEase = Ease::InSine;

struct BoatKind {
    int length = 2;
    bool isColorless = false;
    bool hasCover = false;
};

/// Its boats are called `name`.
Template BoatTemplate(std::string name, BoatKind kind);
Template ExtraBoatTemplate();
Template PassengerTemplate();

}  // namespace Harbour
