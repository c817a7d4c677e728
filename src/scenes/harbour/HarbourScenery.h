#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "scenes/models/Town.h"

class SceneObject;
struct HarbourLayout;

struct HarbourScenery {
    Ref<SceneObject> day;   ///< A hard level deactivates this,
    Ref<SceneObject> dusk;  ///< and activates this.
};

/// The sea, the jetties, the promenade and the town.
HarbourScenery AddShore(SceneObject& root, const HarbourLayout& layout, Models::TownPlan town);

/// All of a level that the game never touches: the shore, the board's marking and the islands beside it.
HarbourScenery AddHarbourScenery(SceneObject& root, const HarbourLayout& layout);

/// The view behind the main menu. It has a camera of its own, which draws over the main one while it is active.
Template MenuBackdropTemplate();
