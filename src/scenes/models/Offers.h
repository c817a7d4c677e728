#pragma once

#include "engine/scene/Ref.h"

class Animator;
class SceneObject;

/// The models in the two bottom corners of the screen. `HarbourView` places and scales their roots.
namespace Models {

/// The size of the button that fits at a `buttonPlace`, in the model's units.
inline constexpr float c_OfferButtonWidth = 2.7f;
inline constexpr float c_OfferButtonHeight = 1.3f;

struct Fisher {
    Ref<SceneObject> model;  ///< The fisher and his rod. The sandbank stays when this is hidden.
    Ref<Animator> animator;  ///< "Idle", and "Fishing", which lands a fish and returns to it.
    Ref<SceneObject> coinSource;
    Ref<SceneObject> buttonPlace;
};

Fisher AddFisher(SceneObject& root);

struct FerryStation {
    Ref<SceneObject> berth;       ///< The ferry's parent: it waits at this origin, unturned.
    Ref<SceneObject> spawn;       ///< Off the screen.
    Ref<SceneObject> locked;      ///< A padlock and a sign.
    Ref<SceneObject> labelPlace;  ///< Under `locked`, over its dark sign, which is 2.2 by 0.8.
    Ref<SceneObject> buttonPlace;
};

FerryStation AddFerryStation(SceneObject& root);

}  // namespace Models
