#pragma once

#include "scenes/models/Paint.h"

class SceneObject;

namespace Models {

struct Passenger {
    Ref<SceneObject> standing;  ///< Begins inactive.
    Ref<SceneObject> sitting;
    Ref<SceneObject> shadow;  ///< Begins inactive.
    PaintSlots paint;
};

Passenger AddPassenger(SceneObject& root);

}  // namespace Models
