#pragma once

class Button;
class HouseCard;
class SceneObject;

namespace Kestrune::Core {
class AdManager;
}

// The looks of the local ads. Each begins hidden.

HouseCard& AddHouseCard(SceneObject& parent);
Button& AddBanner(SceneObject& parent);
/// Gives the manager its overlay and dimmer.
void AddAdBreak(Kestrune::Core::AdManager& manager);
