#include "scenes/models/Passenger.h"

#include "scenes/models/Kit.h"

namespace Models {

namespace {

constexpr float c_HeadRadius = 0.162f;

/// There are hundreds of these, so it has no underside, and its shading is painted in. The dark line around it is a
/// band turned inside out, at a third of the cost of a real outline.
MeshPtr PegMesh(float neck) {
    const auto shade = [](float darkness) { return c_White.Darker(darkness); };
    const Color line = shade(0.62f);
    MeshBuilder mesh;
    mesh.Lathe(c_Zero, {{0.155f, 0, shade(0.2f)}, {0.14f, neck * 0.6f}, {0.06f, neck + 0.03f, shade(0.4f)}}, 8);
    mesh.SetColor(line).Lathe(c_Zero, {{0.15f, neck * 0.8f}, {0.185f, 0.01f}, {0, 0.01f}}, 8).SetColor(c_White);

    const Frame head(mesh, {0, neck + c_HeadRadius * 0.75f, 0}, c_NoRotation, Vec3(c_HeadRadius));
    mesh.Lathe(c_Zero, {{0.72f, -0.68f, shade(0.1f)}, {1, -0.1f}, {0.87f, 0.5f}, {0.5f, 0.87f}, {0, 1}}, 12);
    mesh.SetColor(line).Lathe(c_Zero, {{1, 0.62f}, {1.15f, -0.05f}, {0.85f, -0.8f}}, 12);
    mesh.SetColor(shade(0.85f));
    for (const float side : {-1.f, 1.f}) {
        const Frame eye(mesh, c_Zero, Euler(-34, 25 * side, 0), {1.15f, 1.15f, 1});
        mesh.Face({{0, 0.17f, 1}, {-0.11f, 0.06f, 1}, {-0.08f, -0.13f, 1}, {0.08f, -0.13f, 1}, {0.11f, 0.06f, 1}});
    }
    return mesh.Build();
}

MeshPtr ShadowMesh() {
    return MeshBuilder()
        .Lathe(c_Up * c_DecalLift, {{0.34f, 0, c_LandShade.WithAlpha(0)}, {0, 0, c_LandShade.WithAlpha(0.7f)}}, 8)
        .Build();
}

}  // namespace

Passenger AddPassenger(SceneObject& root) {
    static const MeshPtr s_Standing = PegMesh(0.28f);
    static const MeshPtr s_Sitting = PegMesh(0.15f);
    static const MeshPtr s_Shadow = ShadowMesh();

    MeshRenderer& standing = AddPart(root, "Standing", s_Standing, {Glossy()});
    MeshRenderer& sitting = AddPart(root, "Sitting", s_Sitting, {Glossy()});
    SceneObject& shadow = AddPart(root, "Shadow", s_Shadow, {Decal()}).Object();
    standing.Object().SetActive(false);
    shadow.SetActive(false);
    return {&standing.Object(), &sitting.Object(), &shadow, {.secondary = {{&standing}, {&sitting}}}};
}

}  // namespace Models
