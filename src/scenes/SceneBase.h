#pragma once

#include "scenes/Scene.h"
#include "scenes/screens/Screens.h"
#include "scenes/services/Services.h"

class Camera;
class CameraController;
class PoolScript;
class SceneObject;

namespace Kestrune::Core {
class ConfettiController;
class GameManager;
class InputManager;
class LevelManager;
class SaveLoadManager;
}  // namespace Kestrune::Core

/// What both scenes are made of: camera, sound, pools, levels, saves, interface, menu view, effects and services.
struct SceneBase {
    /// Call it inside the scene's template, and add the game manager afterwards, so that it starts last.
    SceneBase(SceneObject& root, const SceneOptions& options, const ScreenOptions& screenOptions);

    /// Gives a mode's game manager all that its base class needs.
    void Connect(Kestrune::Core::GameManager& game, Kestrune::Core::InputManager& input) const;

    Ref<Camera> camera;
    Ref<CameraController> cameraController;
    Ref<PoolScript> pools;
    Ref<Kestrune::Core::LevelManager> levels;
    Ref<Kestrune::Core::SaveLoadManager> saves;
    Ref<Kestrune::Core::ConfettiController> confetti;
    Screens screens;
    Services services;
};
