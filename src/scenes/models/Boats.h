#pragma once

#include "scenes/models/Paint.h"

class SceneObject;

/// Each function builds a model under an object and returns the parts that the game moves or paints. Models face +z
/// and stand on y = 0, which for all that floats is the water. Meshes are made once and shared.
namespace Models {

struct Seat {
    Ref<SceneObject> point;
    Ref<SceneObject> marker;  ///< Shows that the seat is free. Begins inactive.
};

struct Boat {
    Ref<SceneObject> waves;  ///< Has the `WaveFollower`.
    Ref<SceneObject> tilt;   ///< Pivots near the stern, and carries `model` and the cover.
    Ref<SceneObject> model;  ///< Carries the hull, the seats and the passengers.
    Ref<SceneObject> arrow;
    Ref<SceneObject> seatsParent;       ///< Its children are the seat points, from bow to stern.
    Ref<SceneObject> passengersParent;  ///< Empty, and in the same frame as `seatsParent`.
    std::vector<Seat> seats;
    PaintSlots paint;
    float tiltStrength = 1;  ///< How much of a full tilt a hull this long can take.
};

/// One cell wide and 2 to 4 long about the middle of `root`, with two seats a cell, its foam and its wake.
Boat AddBoat(SceneObject& root, int length);

/// Makes the water bubble up, once, where the boat on `root` goes down.
void AddSinkingBubbles(SceneObject& root, int length);

struct Cover {
    Ref<SceneObject> object;
    Ref<MeshRenderer> cloth;  ///< Blend shape 0 folds it away.
    Ref<SceneObject> sign;    ///< The question mark and the arrow.
};

/// A boat under a tarpaulin, to show in place of `boat.model`.
Cover AddCover(const Boat& boat, int length);

/// The balloon ferry. It hovers high enough for `model` to sink by half a unit, and the origin of `passengersParent` is
/// out of sight in its cabin. It has no `waves`, and nothing to paint.
Boat AddFerry(SceneObject& root);

}  // namespace Models
