/*
 * Builds the ferry as a Boat whose parts the game can use like those of any other, with a hull
 * that hovers between two balloons. FerryHull is the single source of its measures: the mesh, the
 * cabin, the seats and the arrow are all placed from it. The mesh and AddSeats must both use
 * c_Rows, or the seat points would miss the rings on the deck.
 */
#include "scenes/models/Boats.h"
#include "scenes/models/Hull.h"

namespace Models {

namespace {

constexpr int c_Rows = 5;
constexpr float c_HoverHeight = 0.75f;
constexpr float c_CabinLength = 0.55f;

Hull FerryHull() {
    Hull hull(3.4f);
    // Only the well gets shorter, from -1.45 to -0.9 at its back; stern and bow stay. The cabin
    // stands on the deck this frees.
    hull.wellBack += c_CabinLength;
    return hull;
}

Vec3 CabinFloor() { return {0, 0.12f, FerryHull().wellBack - 0.36f}; }

void Balloon(MeshBuilder& mesh, Vec3 centre) {
    const Vec2 section[] = {{0, -1.15f},   {0.17f, -0.95f}, {0.28f, -0.6f}, {0.32f, -0.2f},
                            {0.32f, 0.2f}, {0.29f, 0.6f},   {0.19f, 0.92f}, {0, 1.08f}};
    MeshBuilder::Profile profile;
    // Each inner point goes in twice, once in each stripe's colour, so the colours meet in a hard
    // edge instead of blending.
    for (std::size_t i = 1; i < std::size(section); ++i) {
        const Color stripe = i % 2 ? c_Coral : c_White;
        profile.push_back({section[i - 1].x, section[i - 1].y, stripe});
        profile.push_back({section[i].x, section[i].y, stripe});
    }
    const Frame frame(mesh, centre, Euler(90, 0, 0));
    mesh.Lathe(c_Zero, profile, 10);
}

MeshPtr FerryMesh() {
    MeshBuilder mesh;
    FerryHull().Build(mesh, c_Rows);
    mesh.SetSlot(2).SetColor(c_White).RoundedBox(CabinFloor() + c_Up * 0.3f, {0.62f, 0.55f, 0.52f}, 0.08f);
    mesh.SetColor(c_Coral).RoundedBox(CabinFloor() + c_Up * 0.6f, {0.72f, 0.12f, 0.6f}, 0.06f);
    for (const float side : {-1.f, 1.f}) Balloon(mesh, {side * 0.8f, 0.3f, -0.2f});
    mesh.SetSlot(1).SetColor(c_Glass).Box(CabinFloor() + c_Up * 0.42f, {0.64f, 0.14f, 0.3f}).SetColor(c_DarkWood);
    // The struts end at 0.7 on either side, inside the balloons, which begin at 0.48.
    for (const float z : {-0.7f, 0.3f}) mesh.Box({0, 0.12f, z}, {1.4f, 0.1f, 0.12f});
    return mesh.Build();
}

MeshPtr PropellerMesh() {
    MeshBuilder mesh;
    mesh.SetColor(c_Gold).Sphere(c_Zero, {0.08f, 0.08f, 0.16f}, 6);
    return mesh.SetColor(c_White)
        .Sphere(c_Zero, {0.42f, 0.08f, 0.04f}, 8)
        .Sphere(c_Zero, {0.08f, 0.42f, 0.04f}, 8)
        .Build();
}

}  // namespace

Boat AddFerry(SceneObject& root) {
    static const MeshPtr s_Ferry = FerryMesh();
    static const MeshPtr s_Propeller = PropellerMesh();
    static const MaterialPtr s_Brass = PaintOf(c_Gold).primary;
    const Hull hull = FerryHull();

    Boat ferry;
    ferry.tiltStrength = 0.4f;
    ferry.tilt = &AddPoint(root, "Hover", c_Up * c_HoverHeight).AddChild("Tilt");
    ferry.model = &AddPart(*ferry.tilt, "Model", s_Ferry, {s_Brass, Matt(), Outlined()}).Object();
    ferry.arrow = &hull.AddArrow(*ferry.model);
    // With the cabin floor as origin, passengers start out hidden there, while the seats stay
    // where the hull has them.
    hull.AddSeats(ferry, c_Rows, CabinFloor());
    // Has to follow AddSeats, which registers the seat markers for painting.
    ferry.paint = {};

    SceneObject& propeller =
        AddPart(*ferry.model, "Propeller", s_Propeller, {Matt()}, {0, 0.3f, hull.stern - 0.12f}).Object();
    AddLoop(propeller, 0.6f, [](SceneObject& blades, float turn) { blades.SetLocalRotation(Euler(0, 0, 360 * turn)); });
    // Goes on the root and not on the hovering part, so that the ferry's tilt leaves it alone.
    AddFlyingShadow(root, {2.4f, 3.6f});
    return ferry;
}

}  // namespace Models
