/*
 * Sets up the confetti of a win as a small stage far from the game, with two cannons at the sides
 * and a shower from above. A camera of its own draws the stage's layer, and an image over the
 * interface shows the picture. ParticleOverlay receives the three particle systems, the camera and
 * the image, and the controller that is returned sits on the stage above the systems.
 */
#include "scenes/effects/Confetti.h"

#include "core/Layers.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "scenes/Palette.h"
#include "scenes/effects/EffectView.h"
#include "widgets/vfx/ParticleOverlay.h"

namespace Effects {
namespace {

constexpr Vec3 c_OutOfSight{0, 1000, 0};                      ///< Of every other camera.
// Dividing by 200 halves the size and turns it into these units in one step: a canvas 1000 wide
// gives a half width of 5.
constexpr Vec2 c_HalfView = Canvas::c_ReferenceSize / 200.f;  ///< A unit here is 100 of the interface's.

ParticleSystem& AddPaper(SceneObject& stage, std::string name, Vec2 position) {
    using namespace Palette;
    // One material serves the cannons and the shower; the colours come from each system's palette.
    static const MaterialPtr s_Paper =
        MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha, .isTwoSided = true});

    SceneObject& object = stage.AddChild(std::move(name));
    object.SetLocalPosition({position, 0});
    auto& paper = object.Add<ParticleSystem>();
    paper.m_Material = s_Paper;
    paper.m_Palette = {Palette::c_Red, c_Green, c_Orange, c_Pink, c_Purple, c_LightGreen, c_Cyan, c_Yellow, c_White};
    paper.m_Facing = ParticleSystem::Facing::Tumble;
    paper.m_Spin = {240, 620};
    paper.m_StartSize = {0.22f, 0.36f};
    paper.m_Stretch = {1, 0.55f, 1};
    paper.m_Gravity = {0, -11, 0};
    paper.m_Drag = 2.2f;
    paper.m_Lifetime = {2.4f, 3.4f};
    paper.m_FadeOut = 0.15f;
    return paper;
}

/// Fires up and inwards from beyond the left edge (`side` -1) or the right one.
ParticleSystem& AddCannon(SceneObject& stage, float side) {
    // With a half width of 5, the left cannon stands at x = -5.4, just out of view, and a little
    // over halfway from the middle down to the bottom edge.
    ParticleSystem& cannon = AddPaper(stage, "Cannon", {side * (c_HalfView.x + 0.4f), -c_HalfView.y * 0.55f});
    // The side is negated so that both cannons aim inwards: -1 gives an x of +0.42 before
    // normalizing, up and to the right.
    cannon.m_Direction = glm::normalize(Vec3(-side * 0.42f, 1, 0));
    cannon.m_Spread = 22;
    cannon.m_StartSpeed = {14, 50};
    cannon.m_Burst = 45;
    cannon.m_Rate = 100;
    cannon.m_Duration = 0.25f;
    return cannon;
}

ParticleSystem& AddShower(SceneObject& stage) {
    // Centred 2 units above the top edge of the reference view.
    ParticleSystem& shower = AddPaper(stage, "Shower", {0, c_HalfView.y + 2});
    shower.m_Box = {c_HalfView.x * 2.7f, 3, 0};
    shower.m_Direction = -c_Up;
    shower.m_Spread = 50;
    shower.m_StartSpeed = {2, 10};
    // The paper grows from nothing to full size in the first 6% of its life, about 0.18 s of a 3 s
    // one, so it doesn't pop into sight.
    shower.m_SizeOverLife = {{0, 0}, {0.06f, 1}, {1, 1}};  // A tall screen sees where they begin.
    shower.m_Rate = 70;
    shower.m_Duration = 1;
    return shower;
}

}  // namespace

Kestrune::Core::ConfettiController& AddConfetti(SceneObject& root) {
    SceneObject& object = root.AddChild("Confetti");
    SceneObject& stage = object.AddChild("Stage");
    stage.SetLocalPosition(c_OutOfSight);
    stage.SetLayer(Layers::c_Confetti);

    Camera& camera = AddLayerCamera(stage, Layers::c_Confetti);
    camera.Object().SetLocalPosition({0, 0, -20});
    // Without perspective, the distance of 20 doesn't change how large the paper looks. The size
    // below does, and it has to match the half view by which the cannons and the shower are
    // placed.
    camera.m_IsOrthographic = true;
    camera.m_OrthographicSize = c_HalfView.y;
    camera.m_FitAspect = c_HalfView.x / c_HalfView.y;

    auto& overlay = object.Add<ParticleOverlay>();
    overlay.m_Systems = {AddCannon(stage, -1), AddCannon(stage, 1), AddShower(stage)};
    overlay.m_Camera = camera;
    overlay.m_Image = AddScreenImage(object, c_ConfettiOrder);
    return stage.Add<Kestrune::Core::ConfettiController>();
}

}  // namespace Effects
