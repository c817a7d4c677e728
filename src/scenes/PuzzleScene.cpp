#include "scenes/PuzzleScene.h"

#include "core/Layers.h"
#include "core/PoolScript.h"
#include "core/camera/CameraController.h"
#include "core/camera/OverlayCameraController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/OutlineEffect.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "modes/MoorfallGameManager.h"
#include "puzzle/MoorfallInput.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "scenes/Palette.h"
#include "scenes/SceneBase.h"
#include "scenes/effects/EffectView.h"
#include "scenes/harbour/BoardTemplates.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/harbour/Offers.h"
#include "scenes/skin/Box.h"

namespace {

constexpr int c_PickerViewOrder = 50;  ///< Under all the rest of the interface.
constexpr Color c_PickerShade = Palette::c_Ink.WithAlpha(0.72f);
constexpr float c_PickerFadeTime = 0.3f;

/// Has a camera draw for as long as this object, which shows its picture, is active.
class ViewSwitch : public Component {
public:
    Ref<Camera> m_Camera;

    void OnEnabled() override { m_Camera->SetEnabled(true); }
    void OnDisabled() override {
        if (m_Camera) m_Camera->SetEnabled(false);
    }
};

/// While the boat picker is armed, all goes dark but the boats that it can pick. Only the shade fades: the boats' own
/// picture lies over the same boats, so they keep their brightness all along.
OverlayCameraController& AddPickerView(SceneObject& root, Camera& mainCamera) {
    Camera& camera = Effects::AddLayerCamera(mainCamera.Object(), Layers::c_Board);
    camera.m_LensSource = mainCamera;
    camera.m_Target = std::make_shared<RenderTarget>();

    SceneObject& view = Skin::AddScreen(root, "Picker view", c_PickerViewOrder);
    view.SetActive(false);
    SceneObject& shade = Skin::AddBox(view, "Shade", Skin::Fill());
    shade.Add<Image>().m_Color = c_PickerShade;
    Skin::AddBox(view, "Boats", Skin::Fill()).Add<RawImage>().m_Target = camera.m_Target;
    view.Add<ViewSwitch>().m_Camera = camera;

    auto& controller = view.Add<OverlayCameraController>();
    controller.m_OverlayGroup = shade.Add<CanvasGroup>();
    controller.m_Duration = c_PickerFadeTime;
    return controller;
}

}  // namespace

void BuildPuzzleScene(SceneObject& root, const SceneOptions& options) {
    const SceneBase base(root, options, {.hasDebugPanel = options.hasDebugPanel});

    Camera& camera = *base.camera;
    camera.m_FieldOfView = HarbourView::c_FieldOfView;
    camera.m_FitAspect = HarbourView::c_FitAspect;
    camera.m_NearPlane = HarbourView::c_NearPlane;
    camera.m_FarPlane = HarbourView::c_FarPlane;
    base.cameraController->m_OverlayCameraController = AddPickerView(root, camera);

    Harbour::AddPuzzlePools(*base.pools);
    const auto& offers = Harbour::AddOffers(root);

    auto& input = root.AddChild("Input").Add<MoorfallInput>();
    input.m_DefaultLayer = input.m_FocusLayer = {Layers::c_Board};

    auto& game = root.AddChild("Game").Add<MoorfallGameManager>();
    base.Connect(game, input);
    game.m_OverlayCameraController = base.cameraController->m_OverlayCameraController;
    game.m_ExtraCurrencyRV = offers.m_Coins;
    game.m_ExtraPassengersRV = offers.m_Passengers;
}
