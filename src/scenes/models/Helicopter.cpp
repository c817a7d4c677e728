/*
 * Builds the helicopter as a body and a rotor, both placed from the hook at the root's origin. The
 * rotor is a separate part, so that its loop can turn it while the body stays still. Both meshes
 * are made once and shared.
 */
#include "scenes/models/BoardPieces.h"
#include "scenes/models/Kit.h"

namespace Models {

namespace {

constexpr Vec3 c_Cabin{0, 1.3f, 0};
// Measured from the cabin's centre, in its tilted frame, unlike c_Cabin.
constexpr Vec3 c_TailEnd{0, 0.25f, -1.75f};
constexpr float c_RotorRadius = 1.45f;

MeshPtr BodyMesh() {
    MeshBuilder mesh;
    // The cable is added before the frame below exists, so it hangs straight from the cabin's
    // centre to the hook. Everything after that frame leans nose down by 6 degrees with the cabin.
    mesh.SetSlot(1).SetColor(c_Slate).Cylinder(c_Zero, c_Cabin, 0.03f, 0.03f, 5);
    mesh.SetColor(c_Gold).Sphere(c_Zero, Vec3(0.13f), 8);

    const Frame cabin(mesh, c_Cabin, Euler(6, 0, 0));
    mesh.SetSlot(0).SetColor(c_Coral).Sphere(c_Zero, {0.55f, 0.5f, 0.8f}, 14);
    mesh.Cylinder({0, 0.1f, -0.5f}, c_TailEnd, 0.24f, 0.09f);
    mesh.SetColor(c_White).Sphere(c_TailEnd + Vec3(0, 0, 0.15f), {0.45f, 0.05f, 0.15f}, 8);
    mesh.Sphere(c_TailEnd + c_Up * 0.18f, {0.06f, 0.36f, 0.18f}, 8)
        .Sphere({0, 0.42f, -0.12f}, {0.26f, 0.2f, 0.42f}, 10);

    mesh.SetSlot(1)
        .SetColor(Color::Hex(0xA5E6FA))
        .Sphere({0, 0.12f, 0.36f}, {0.44f, 0.38f, 0.5f}, 12)
        .SetColor(c_Slate);
    for (const float side : {-1.f, 1.f}) {
        mesh.Cylinder({side * 0.62f, -0.6f, -0.6f}, {side * 0.62f, -0.6f, 0.7f}, 0.06f, 0.06f, 6);
        for (const float z : {-0.3f, 0.3f})
            mesh.Cylinder({side * 0.35f, -0.3f, z}, {side * 0.62f, -0.6f, z}, 0.04f, 0.04f, 5);
    }
    return mesh.Build();
}

MeshPtr RotorMesh() {
    MeshBuilder mesh;
    mesh.SetColor(c_Gold).Sphere(c_Zero, Vec3(0.13f), 8);
    for (const float turn : {0.f, 120.f, 240.f}) {
        // The frame stretches a blade of length 1 to the rotor's radius. The gold tip, from 0.84
        // to 1, so covers about 1.22 to 1.45.
        const Frame blade(mesh, c_Zero, Euler(0, turn, 0), {1, 1, c_RotorRadius});
        mesh.SetColor(c_Slate)
            .Box({0, 0, 0.42f}, {0.15f, 0.03f, 0.84f})
            .SetColor(c_Gold)
            .Box({0, 0, 0.92f}, {0.15f, 0.03f, 0.16f});
    }
    // A faint disc, densest at the rim and gone at 0.4 from the hub, stands for the blur. It needs
    // a slot of its own, because only s_Blur blends.
    mesh.SetSlot(1).Lathe(c_Zero, {{c_RotorRadius, 0, c_White.WithAlpha(0.35f)}, {0.4f, 0, c_White.WithAlpha(0)}}, 24);
    return mesh.Build();
}

}  // namespace

void AddHelicopter(SceneObject& root) {
    static const MeshPtr s_Body = BodyMesh();
    static const MeshPtr s_Rotor = RotorMesh();
    static const MaterialPtr s_Blur = MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha});

    AddPart(root, "Body", s_Body, {Outlined(), Glossy()});
    SceneObject& rotor = AddPart(root, "Rotor", s_Rotor, {Matt(), s_Blur}, c_Cabin + c_Up * 0.7f).Object();
    AddLoop(rotor, 0.32f, [](SceneObject& blades, float turn) { blades.SetLocalRotation(Euler(0, 360 * turn, 0)); });
    AddFlyingShadow(root, {1.8f, 2.6f});
}

}  // namespace Models
