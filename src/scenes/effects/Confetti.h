#pragma once

#include "core/level/ConfettiController.h"

namespace Effects {

/// The confetti of a win. It has a view of its own over the interface, so it fills the screen wherever the main camera
/// stands, and the dimmer doesn't darken it. Call it inside a template.
Kestrune::Core::ConfettiController& AddConfetti(SceneObject& root);

}  // namespace Effects
