#pragma once

#include "engine/scene/Ref.h"
#include "platform/services/AdMode.h"

class SceneObject;

namespace Kestrune::Core {
class SDKEventManager;
class SDKManager;
}  // namespace Kestrune::Core

/// The strip that the banner takes at the bottom of the screen, in the interface's reference units.
inline constexpr float c_BannerHeight = 100;

/// What a game manager needs of the services.
struct Services {
    Ref<Kestrune::Core::SDKManager> sdkManager;
    Ref<Kestrune::Core::SDKEventManager> sdkEventManager;
};

/// Adds, under `parent`, every outside service with its local provider, the managers that use them, the review prompt,
/// and their screens: video card, banner and ad break. Nothing loads until `SDKManager::Initialize`. Throws when the
/// services' settings file is missing or malformed.
Services AddServices(SceneObject& parent, AdMode adMode);

/// Covers the screen, and keeps every touch from the game, for about the first second.
void AddLoadingOverlay(SceneObject& parent);
