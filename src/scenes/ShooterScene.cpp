/*
 * Builds the shooting stall on top of SceneBase. The shared parts come first, then the camera is
 * moved to the stall's fixed view, and the input, the shooter and the game manager are added and
 * joined together. The game manager is added last, as SceneBase asks.
 */
#include "scenes/ShooterScene.h"

#include "core/Layers.h"
#include "core/PoolScript.h"
#include "engine/graphics/Camera.h"
#include "modes/ShooterGameManager.h"
#include "scenes/Palette.h"
#include "scenes/SceneBase.h"
#include "scenes/effects/HitIndicator.h"
#include "scenes/fairground/StallLayout.h"
#include "shooter/ShooterGameInput.h"
#include "shooter/ShooterGameShooter.h"
#include "widgets/rewards/FloatingMoney3D.h"

namespace {

constexpr float c_NearPlane = 3;  // Any nearer, and a new ball would fill the screen for a frame.
constexpr float c_FarPlane = 200;
constexpr float c_FlightDepth = 11.5f;  // In front of the awning.

}  // namespace

void BuildShooterScene(SceneObject& root, const SceneOptions& options) {
    // The stall turns off the power-ups and the lives, which the puzzle leaves at their defaults.
    const SceneBase base(root, options,
                         {.hasPowerUps = false, .hasLives = false, .hasDebugPanel = options.hasDebugPanel});

    Camera& camera = *base.camera;
    camera.Object().SetPosition(Fairground::ViewPosition());
    camera.Object().SetRotation(Fairground::ViewRotation());
    camera.m_FieldOfView = Fairground::c_FieldOfView;
    camera.m_FitAspect = Fairground::c_FitAspect;
    camera.m_NearPlane = c_NearPlane;
    camera.m_FarPlane = c_FarPlane;

    // This looks through the tree that SceneBase has just filled, so it can't move above it:
    // nothing in this function adds the floating money.
    root.GetInTree<FloatingMoney3D>()->Z = c_FlightDepth;
    // Added here and not in SceneBase, so the puzzle's pools don't carry it.
    base.pools->SpawnDetailsList.push_back({Effects::HitIndicator(), 1, base.pools->Object()});

    auto& input = root.AddChild("Input").Add<ShooterGameInput>();
    input.m_DefaultLayer = input.m_FocusLayer = {Layers::c_Default};

    auto& shooter = root.AddChild("Shooter").Add<ShooterGameShooter>();
    // Outlined, which works through the outline effect that SceneBase puts on the main camera.
    shooter.m_BallMaterial = MakeMaterial({.color = Palette::c_Orange, .gloss = 0.6f, .isOutlined = true});

    auto& game = root.AddChild("Game").Add<ShooterGameManager>();
    base.Connect(game, input);
    game.m_Shooter = shooter;
}
