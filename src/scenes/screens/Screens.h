#pragma once

#include "engine/scene/SceneObject.h"

namespace Kestrune::Core {
class KRUProjectDebugger;
class UIManager;
}  // namespace Kestrune::Core

struct ScreenOptions {
    bool hasPowerUps = true;  ///< Their flying icons must be in the scene's pools.
    bool hasLives = true;
    bool hasDebugPanel = false;
};

/// What the rest of a scene is wired to.
struct Screens {
    Ref<Kestrune::Core::UIManager> manager;
    Ref<Kestrune::Core::KRUProjectDebugger> debugger;  ///< Always there, and hidden unless it was asked for.
    Ref<SceneObject> coinTarget;                       ///< The coin on the counter, where reward flights end.
};

/// Builds the whole interface under `root`. Call it inside a template, and before adding the game manager, so that the
/// screen manager starts first.
Screens BuildScreens(SceneObject& root, const ScreenOptions& options);
