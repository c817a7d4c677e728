/*
 * Makes the template of the sight that marks a hit: flat rings in one mesh, turned to the camera
 * by a billboard and made to pulse by a loop on their scale.
 */
#include "scenes/effects/HitIndicator.h"

#include "engine/graphics/Billboard.h"
#include "scenes/models/Kit.h"

using namespace Models;

namespace Effects {
namespace {

/// It floats towards the camera, clear of the surface that it marks.
MeshPtr SightMesh() {
    MeshBuilder mesh;
    // The rings are turned about the up axis and so lie flat; the quarter turn stands them up to
    // face the viewer.
    const Frame face(mesh, c_Forward * -0.25f, Euler(-90, 0, 0));
    const auto ring = [&](Color color, float outer, float inner, float lift) {
        mesh.SetColor(color).Lathe(c_Up * lift, {{outer, 0}, {inner, 0}}, 24);
    };
    ring(c_White, 0.42f, 0.26f, 0);
    // Narrower than the white ring and 0.01 in front, so white rims show from 0.42 to 0.38 and
    // from 0.3 to 0.26, and the two don't flicker in one plane.
    ring(Palette::c_Red, 0.38f, 0.3f, 0.01f);
    ring(c_White, 0.13f, 0, 0);
    ring(Palette::c_Red, 0.09f, 0, 0.01f);
    return mesh.Build();
}

void BuildIndicator(SceneObject& root) {
    // Built once and shared by each copy of the sight.
    static const MeshPtr s_Sight = SightMesh();
    static const MaterialPtr s_Unlit = MakeMaterial({.shading = Shading::Unlit});
    AddPart(root, "Sight", s_Sight, {s_Unlit}).Object().Add<Billboard>();
    AddLoop(root, 0.8f, [](SceneObject& sight, float t) { sight.SetLocalScale(1 + 0.1f * Swing(t)); });
}

}  // namespace

const Template& HitIndicator() {
    static const Template s_Template("HitIndicator", BuildIndicator);
    return s_Template;
}

}  // namespace Effects
