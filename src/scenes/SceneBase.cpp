/*
 * Builds what the puzzle and the shooter have in common and keeps references to the parts that
 * their builders go on to use. The constructor adds the objects under the root in an order that
 * later steps rely on: the pools and the screens come before the effects that need them. A builder
 * then makes its own game manager and passes it to Connect, which hands over the shared parts.
 */
#include "scenes/SceneBase.h"

#include "core/AudioManager.h"
#include "core/HapticManager.h"
#include "core/InputManager.h"
#include "core/Layers.h"
#include "core/PoolScript.h"
#include "core/camera/CameraController.h"
#include "core/data/SaveLoadManager.h"
#include "core/level/ConfettiController.h"
#include "core/level/LevelManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/scene/World.h"
#include "modes/GameManager.h"
#include "scenes/LevelTableFile.h"
#include "scenes/Sounds.h"
#include "scenes/effects/Confetti.h"
#include "scenes/effects/LogEffects.h"
#include "scenes/effects/RewardFlights.h"
#include "scenes/harbour/HarbourScenery.h"
#include "scenes/overlays/Overlays.h"
#include "screens/UIManager.h"

using namespace Kestrune::Core;

namespace {

/// The main menu has no level behind it, so it gets a harbour of its own, seen by a camera of its own.
class MenuViewSwitch : public Component {
public:
    Ref<UIManager> m_Screens;
    Ref<SceneObject> m_Backdrop;

    void OnFrame() override {
        const bool isInMenu = m_Screens->m_MenuState == UIManager::MenuState::MainMenu;
        if (isInMenu != m_Backdrop->IsActive()) m_Backdrop->SetActive(isInMenu);
    }
};

}  // namespace

SceneBase::SceneBase(SceneObject& root, const SceneOptions& options, const ScreenOptions& screenOptions) {
    SceneObject& eye = root.AddChild("Main camera");
    camera = eye.Add<Camera>();
    // The main camera draws all layers but these two. The confetti has a camera of its own, and
    // would otherwise be open to both.
    camera->m_CullingMask = LayerMask{Layers::c_FrontPlane, Layers::c_Confetti}.Inverted();
    cameraController = eye.Add<CameraController>();
    cameraController->m_Outliner = eye.Add<OutlineEffect>();

    root.AddChild("Audio").Add<AudioManager>().m_AudioClips = ClipTable();
    root.AddChild("Haptics").Add<HapticManager>();
    pools = root.AddChild("Pools").Add<PoolScript>();
    saves = root.AddChild("Saves").Add<SaveLoadManager>();
    levels = root.AddChild("Levels").Add<LevelManager>();
    // A refused table throws from here and ends the build, so the manager never holds half a
    // table.
    LevelTableFile::Read(options.LevelTable()).ApplyTo(*levels);

    // The screens come before the effects because the reward flights and the log effects both take
    // the coin target from them.
    screens = BuildScreens(root, screenOptions);
    AddTutorialOverlay(root);
    AddTutorialPanel(root);
    AddToasts(root);
    Effects::AddRewardFlights(root, *camera, *pools, *screens.coinTarget);
    Effects::AddLogEffects(root, *pools, *screens.coinTarget);
    confetti = Effects::AddConfetti(root);

    auto& menuView = root.AddChild("Menu view").Add<MenuViewSwitch>();
    menuView.m_Screens = screens.manager;
    menuView.m_Backdrop = menuView.Object().AddChild(MenuBackdropTemplate());
    // Starts hidden; the switch shows it in the first frame that finds the main menu open.
    menuView.m_Backdrop->SetActive(false);

    services = AddServices(root, options.adMode);
    AddLoadingOverlay(root);
}

// Sets just the fields that both modes share. What belongs to one mode, such as the shooter or the
// offers, is set by that scene's builder.
void SceneBase::Connect(GameManager& game, InputManager& input) const {
    game.m_LevelManager = levels;
    game.m_UIManager = screens.manager;
    game.m_SaveLoadManager = saves;
    game.m_InputManager = input;
    game.m_SDKEventManager = services.sdkEventManager;
    game.m_SDKManager = services.sdkManager;
    game.m_KRUProjectDebugger = screens.debugger;
    game.m_ConfettiController = confetti;
    game.m_CameraController = cameraController;
}
