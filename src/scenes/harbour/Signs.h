#pragma once

#include "scenes/skin/Buttons.h"

/// Interface that stands in the harbour. Sizes are in the units of the object that it stands on.
namespace Harbour {

/// Lies flat, to be read from above.
Label& AddFlatLabel(SceneObject& place, Vec2 size);

struct OfferButton {
    SceneObject& canvas;
    Skin::ButtonParts button;  ///< Its row begins with the video icon.
};

/// Faces the camera.
OfferButton AddOfferButton(SceneObject& place, std::string name, Vec2 size);

}  // namespace Harbour
