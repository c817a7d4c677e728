/*
 * Builds the targets, each with its collider, its fall and its sparks. The target's own object
 * holds its place, size and lean, while a child model carries the mesh, and the poses move only
 * that child. The collider and the sparks thus stay put while the model falls. Meshes are drawn
 * about the target's middle at size 1 in two slots, paint and trim, and shared by targets of the
 * same kind. Knockdown receives the animator and the sparks.
 */
#include "scenes/fairground/Targets.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "scenes/fairground/Ornaments.h"
#include "scenes/fairground/StallLayout.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"
#include "shooter/Knockdown.h"
#include "shooter/ShooterGameTarget.h"

using namespace Models;

namespace Fairground {
namespace {

// The paint can be any colour, black and white included, so it is always set off by trim.
enum Slot { c_Paint, c_Trim };

constexpr float c_Lean = 14;  // Faces the camera, so that a ball comes straight back.
constexpr float c_Thickness = 0.2f;
constexpr float c_FallTime = 0.7f;
constexpr Color c_Spent = Color::Hex(0x7C7480);
constexpr Color c_Tin = Color::Hex(0xDCE6F0);

/// Rings of white and paint about a red eye, facing -z.
void Bullseye(MeshBuilder& mesh, Vec3 centre, float radius) {
    // The frame scales by the radius, so the rings below are given as shares of it, and each
    // begins where the last one ends.
    const Frame face(mesh, centre, Euler(-90, 0, 0), Vec3(radius));
    const auto ring = [&](Slot slot, Color color, float outer, float inner) {
        mesh.SetSlot(slot).SetColor(color).Lathe(c_Zero, {{outer, 0}, {inner, 0}}, 24);
    };
    ring(c_Trim, c_White, 1, 0.84f);
    ring(c_Paint, c_White, 0.84f, 0.52f);
    ring(c_Trim, c_White, 0.52f, 0.27f);
    ring(c_Trim, Palette::c_Red, 0.27f, 0);
}

void Disc(MeshBuilder& mesh) {
    // The stick starts at the shelf, 0.75 below the target's middle.
    mesh.SetColor(c_DarkWood).Cylinder(c_Up * -c_TargetRise, c_Zero, 0.055f, 0.055f, 6);
    {
        // The block ends this frame before the bullseye, which makes its own quarter turn; left
        // open, it would turn the rings twice.
        const Frame rim(mesh, c_Zero, Euler(-90, 0, 0));
        mesh.SetColor(c_Coral).Lathe(c_Zero, {{0, -0.07f}, {0.46f, -0.07f}, {0.5f, 0}, {0.47f, 0.08f}, {0.41f, 0.08f}},
                                     24);
    }
    // Fits the rim's front edge, which has the same radius of 0.41 and lies at the same depth.
    Bullseye(mesh, c_Forward * -0.08f, 0.41f);
}

void Duck(MeshBuilder& mesh) {
    mesh.SetColor(c_DarkWood).Cylinder(c_Up * -c_TargetRise, c_Up * -0.3f, 0.055f, 0.055f, 6);
    mesh.SetColor(Palette::c_Yellow)
        .Sphere({-0.03f, -0.17f, 0}, {0.44f, 0.33f, 0.15f}, 14)
        .Sphere({0.16f, 0.26f, 0}, {0.23f, 0.23f, 0.16f})
        .Sphere({-0.4f, 0.01f, 0}, {0.1f, 0.17f, 0.07f}, 8);
    mesh.SetColor(Palette::c_Orange).Sphere({0.42f, 0.21f, 0}, {0.13f, 0.065f, 0.09f}, 8);
    mesh.SetColor(Palette::c_Ink).Sphere({0.23f, 0.31f, -0.14f}, {0.04f, 0.048f, 0.025f}, 8);
    // Centred on the body, and just in front of it: the body is 0.15 deep on this side.
    Bullseye(mesh, {-0.04f, -0.17f, -0.155f}, 0.24f);
}

void Can(MeshBuilder& mesh) {
    constexpr float radius = 0.36f;
    constexpr float top = 0.42f;
    constexpr float foot = -0.68f;
    // Undoes the lean that AddTarget gives to each target, so that a can stands straight.
    const Frame upright(mesh, c_Zero, Euler(-c_Lean, 0, 0));
    // The two pieces of tin leave the side bare from -0.4 to 0.24, where the painted band goes.
    // The three must be changed together.
    mesh.SetColor(c_Tin)
        .Lathe(c_Zero, {{0, foot}, {radius + 0.03f, foot}, {radius + 0.03f, -0.44f}, {radius, -0.4f}})
        .Lathe(c_Zero, {{radius, 0.24f},
                        {radius + 0.03f, 0.3f},
                        {radius + 0.03f, top},
                        {radius - 0.03f, top},
                        {radius - 0.06f, top - 0.04f, c_Stone},
                        {0, top - 0.04f}});
    mesh.SetSlot(c_Paint).SetColor(c_White).Lathe(c_Zero, {{radius, -0.4f}, {radius, 0.24f}});
    mesh.SetSlot(c_Trim);
    // The stars are flat and the can is round, so they stand just off its foremost line, the red
    // one 0.01 nearer than the white.
    Star(mesh.SetColor(c_White), {0, -0.05f, -radius - 0.005f}, 0.29f);
    Star(mesh.SetColor(Palette::c_Red), {0, -0.05f, -radius - 0.015f}, 0.17f);
}

MeshPtr TargetMesh(TargetKind kind) {
    MeshBuilder mesh;
    // Disc and Duck start drawing without choosing a slot and count on this one.
    mesh.SetSlot(c_Trim);
    switch (kind) {
        case TargetKind::Disc: Disc(mesh); break;
        case TargetKind::Duck: Duck(mesh); break;
        case TargetKind::Can: Can(mesh); break;
    }
    return mesh.Build();
}

/// Slams back onto the shelf, bounces, and lies there in the shade.
void Topple(MeshRenderer& model, float progress) {
    static const AnimationCurve s_Fall{{0, 0, 8}, {0.2f, 1}, {0.42f, 0.7f}, {0.62f, 1}, {0.8f, 0.92f}, {1, 1}};
    // The model already leans by 14 degrees, so 76 more lay it flat. At 0.42 of the time the curve
    // has bounced back to 0.7, which is about 53 degrees.
    const Quat tilt = Euler((90 - c_Lean) * s_Fall.Evaluate(progress), 0, 0);
    const Vec3 hinge = c_Up * (0.08f - c_TargetRise);
    model.Object().SetLocalRotation(tilt);
    // Keeps the hinge, near the foot of the stick, in place: the tilt carries it to `tilt *
    // hinge`, and this shift brings it back. Without it the target would spin about its middle.
    model.Object().SetLocalPosition(hinge - tilt * hinge);
    model.m_Tint = c_White.Mixed(c_Spent, progress);
}

/// Leaps off the shelf, end over end, and is gone.
void Tumble(MeshRenderer& model, float progress) {
    SceneObject& can = model.Object();
    const float side = can.Position().x < 0 ? 1 : -1;
    // The height peaks at about 0.73 when progress is 4/11, passes the start again at 8/11 and
    // ends 1.5 below it. The root makes the leap towards the camera quickest at the start.
    can.SetLocalPosition({side * 0.7f * progress, progress * (4 - 5.5f * progress), -1.8f * std::sqrt(progress)});
    can.SetLocalRotation(Euler(200 * progress, 0, -side * 520 * progress));
    // Full size for the first two thirds, then down to nothing at the end.
    can.SetLocalScale(SmoothStep(3 * (1 - progress)));
}

void Rock(MeshRenderer& model, float progress) { model.Object().SetLocalRotation(Euler(0, 0, 6 * Swing(progress))); }

Animator& AddMotion(MeshRenderer& model, const StallFile::Target& target) {
    // The poses run long after this call, so they hold a reference object of their own.
    const Ref<MeshRenderer> posed = model;
    Animator& animator = model.Object().Add<Animator>();
    const auto fall = target.kind == TargetKind::Can ? Tumble : Topple;
    animator.m_States[Knockdown::c_FallState] = {.pose = [=](float t) { fall(*posed, t); }, .length = c_FallTime};
    if (target.kind == TargetKind::Duck) {
        animator.m_DefaultState = "Swim";
        // The lag makes the rocking pass along the row: ducks one unit apart are a fifth of a
        // cycle apart. Only ducks move before they are hit.
        animator.m_States["Swim"] = {
            .pose = [posed, lag = target.x / 5](float t) { Rock(*posed, t + lag); }, .length = 1.7f, .loops = true};
    }
    return animator;
}

ParticleSystem& AddSparks(SceneObject& target) {
    static const MeshPtr s_Star = [] {
        MeshBuilder mesh;
        // A radius of 0.5 makes the star about one unit wide, so the start sizes below are close
        // to the sparks' widths.
        Star(mesh, c_Zero, 0.5f);
        return mesh.Build();
    }();
    static const MaterialPtr s_Unlit = MakeMaterial({.shading = Shading::Unlit});

    auto& sparks = target.AddChild("Sparks").Add<ParticleSystem>();
    sparks.m_Duration = 0.1f;
    sparks.m_Burst = 12;
    sparks.m_Direction = -c_Forward;
    sparks.m_Spread = 80;
    sparks.m_Lifetime = {0.35f, 0.6f};
    sparks.m_StartSpeed = {5, 9};
    sparks.m_StartSize = {0.22f, 0.42f};
    sparks.m_Spin = {-400, 400};
    sparks.m_Drag = 4;
    sparks.m_Palette = {c_Gold, c_White, c_Coral, Palette::c_Cyan};
    // Full size until 0.6 of a spark's life, then shrinking away, so that none vanishes at a
    // stroke.
    sparks.m_SizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0}};
    sparks.m_Mesh = s_Star;
    sparks.m_Material = s_Unlit;
    return sparks;
}

}  // namespace

SceneObject& AddTarget(SceneObject& shelf, const StallFile::Target& target) {
    static MeshCache s_Meshes(TargetMesh);

    // The middle rises with the size, as the stick grows too: at 1.1 it is 0.825 up, and the foot
    // still meets the shelf.
    SceneObject& object = AddPoint(shelf, target.id, {target.x, c_TargetRise * target.size, 0});
    object.SetLocalRotation(Euler(c_Lean, 0, 0));
    object.SetLocalScale(target.size);
    // Given for size 1, as the object's scale applies to it as well. A can is only 0.78 wide, so
    // its box is narrower.
    object.Add<BoxCollider>().m_Size = {c_TargetWidth * (target.kind == TargetKind::Can ? 0.8f : 1), c_TargetWidth,
                                        c_Thickness};
    object.Add<ShooterGameTarget>();

    auto& knockdown = object.Add<Knockdown>();
    // One material for each slot, paint first and trim second.
    knockdown.m_Animator = AddMotion(AddPart(object, "Model", s_Meshes(target.kind), {Outlined(), Outlined()}), target);
    knockdown.m_Sparks = AddSparks(object);
    return object;
}

}  // namespace Fairground
