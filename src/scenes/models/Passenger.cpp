#include "scenes/models/Passenger.h"

#include "scenes/models/Kit.h"

namespace Models {

namespace {

constexpr float c_HeadRadius = 0.18f;

/// A passenger who sits at the very origin of a boat has no seat and is below deck. The ferry stows a hundred there.
class SeatedRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void AddTo(DrawList& list) const override {
        if (Object().Parent()->LocalPosition() != c_Zero) MeshRenderer::AddTo(list);
    }
};

/// There are hundreds of these, so it has no underside, and its shadows are painted in.
MeshPtr PegMesh(float neck) {
    const auto shade = [](float darkness) { return c_White.Darker(darkness); };
    MeshBuilder mesh;
    mesh.Lathe(c_Zero, {{0.17f, 0, shade(0.1f)}, {0.16f, neck * 0.55f}, {0.05f, neck + 0.02f, shade(0.3f)}}, 8);

    const Frame head(mesh, {0, neck + c_HeadRadius * 0.7f, 0}, c_NoRotation, Vec3(c_HeadRadius));
    mesh.Lathe(c_Zero, {{0.74f, -0.68f}, {1, -0.08f}, {0.86f, 0.52f}, {0, 1}}, 10);
    mesh.SetColor(shade(0.85f));
    for (const float side : {-1.f, 1.f}) {
        const Frame eye(mesh, c_Zero, Euler(-36, 24 * side, 0), {1.05f, 1.05f, 1});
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
    MeshRenderer& sitting = root.AddChild("Sitting").Add<SeatedRenderer>(s_Sitting, Glossy());
    SceneObject& shadow = AddPart(root, "Shadow", s_Shadow, {Decal()}).Object();
    standing.Object().SetActive(false);
    shadow.SetActive(false);
    return {&standing.Object(), &sitting.Object(), &shadow, {.secondary = {{&standing}, {&sitting}}}};
}

}  // namespace Models
