/*
 * Builds the scenery of the sea as meshes: islands, a gull, and a backdrop of hills, sky and
 * clouds. Each mesh function fills a MeshBuilder with hand-placed shapes, and the Add functions at
 * the end give the result to a renderer, with materials listed in the order of the mesh's slots.
 * Meshes are kept in statics, so objects of a kind share one. Whatever moves is a part of its own
 * with a loop on it, because the loop moves or scales the whole object.
 */
#include "scenes/models/Seascape.h"

#include "engine/base/Random.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"

namespace Models {

namespace {

constexpr float c_SkylineReach = 40;
// The z of the sky. The far hills have their feet on this line, so their back halves lie behind
// the sky, and the clouds hang 0.1 in front of it.
constexpr float c_SkyDistance = 2.4f;
constexpr Color c_Haze = Color::Hex(0xDDF6FF);
constexpr Color c_Zenith = Color::Hex(0x4DB4F2);

void Lighthouse(MeshBuilder& mesh) {
    constexpr int bands = 5;
    constexpr float top = 2.7f;
    for (int band = 0; band < bands; ++band) {
        // Radius and height at the lower edge of band t. Band 0 runs from radius 0.62 at the
        // ground to 0.572 at height 0.54. Neighbours share an edge, so the wall has no steps.
        const auto at = [](float t) { return MeshBuilder::Step{Lerp(0.62f, 0.38f, t / bands), top * t / bands}; };
        mesh.SetColor(band % 2 ? c_White : c_Coral).Lathe(c_Zero, {at(band), at(band + 1)});
    }
    mesh.SetColor(c_White).Cylinder(c_Up * top, c_Up * (top + 0.14f), 0.5f, 0.58f, 16);
    // Starts inside the gallery, which is 0.14 high, and ends where the roof begins, so no gap
    // shows.
    mesh.SetColor(c_Gold.Lighter(0.4f)).Cylinder(c_Up * top, c_Up * (top + 0.7f), 0.3f, 0.3f, 12);
    mesh.SetColor(c_Coral).Cylinder(c_Up * (top + 0.7f), c_Up * (top + 1.15f), 0.44f, 0, 16);
    mesh.SetColor(c_Gold).Sphere(c_Up * (top + 1.17f), Vec3(0.08f), 8);
    mesh.SetColor(c_Slate)
        .RoundedBox({0, 0.22f, -0.55f}, {0.3f, 0.56f, 0.2f}, 0.09f)
        .Sphere({0, 1.9f, -0.42f}, {0.09f, 0.13f, 0.06f}, 8);
}

MeshPtr IslandMesh(bool hasLighthouse) {
    const Outline shore = PebbleOutline({1.9f, 1.5f}, hasLighthouse ? 3 : 6, 28);
    MeshBuilder mesh;
    Sandbank(mesh, shore);
    mesh.SetColor(c_Grass).Solid(PebbleOutline({1.25f, 0.95f}, 1, 20),
                                 {{0, c_SandbankHeight, c_Grass.Darker(0.2f)}, {-0.1f, 0.26f}});
    Boulder(mesh, {1.35f, 0, -0.75f}, {0.9f, 0.6f, 0.8f}, 5);
    Boulder(mesh, {0.8f, 0, -1.15f}, {0.5f, 0.35f, 0.5f}, 6);
    Bush(mesh, {-0.55f, 0.24f, -0.5f}, 0.45f);
    Palm(mesh, {-0.85f, 0.2f, 0.1f}, 1.5f, -80);
    if (hasLighthouse) {
        const Frame tower(mesh, {0.3f, 0.24f, 0.15f});
        Lighthouse(mesh);
    } else {
        Palm(mesh, {0.3f, 0.2f, 0.1f}, 1.9f, 70);
    }
    // Slot 1 takes the second material, the decal, so both callers must list two.
    Shallows(mesh.SetSlot(1), shore);
    return mesh.Build();
}

MeshPtr GullMesh() {
    MeshBuilder mesh;
    mesh.Sphere(c_Zero, {0.1f, 0.09f, 0.26f}, 8)
        .Sphere({0, 0.05f, 0.24f}, Vec3(0.08f), 8)
        .Sphere({0, 0, -0.27f}, {0.1f, 0.02f, 0.12f}, 6);
    return mesh.SetColor(c_Gold).Cylinder({0, 0.05f, 0.3f}, {0, 0.03f, 0.43f}, 0.035f, 0, 5).Build();
}

/// Scaling its height beats the wings.
MeshPtr WingsMesh() {
    const auto rib = [](float x, float y, float front, float back, Color color) {
        return MeshBuilder::Row{{{x, y, front}, {x, y, back}}, color};
    };
    // The middle rib lies at height 0 and the tips at 0.2, so scaling the height moves the tips
    // and leaves the root on the body.
    return MeshBuilder()
        .Loft({rib(-0.72f, 0.2f, -0.08f, -0.12f, c_Slate), rib(-0.55f, 0.2f, 0.06f, -0.1f, c_White),
               rib(-0.33f, 0.18f, 0.16f, -0.06f, c_White), rib(0, 0, 0.1f, -0.1f, c_White),
               rib(0.33f, 0.18f, 0.16f, -0.06f, c_White), rib(0.55f, 0.2f, 0.06f, -0.1f, c_White),
               rib(0.72f, 0.2f, -0.08f, -0.12f, c_Slate)},
              false)
        .Build();
}

MeshPtr SkylineMesh() {
    Random random(2);
    MeshBuilder mesh;
    for (float x = -c_SkylineReach; x < c_SkylineReach; x += 4.6f) {
        const auto hill = [&](Vec3 foot, Vec3 size, Color color) {
            const Frame frame(mesh, foot, c_NoRotation, size);
            mesh.SetColor(color).Lathe(c_Zero, {{1, 0}, {0.8f, 0.42f}, {0.55f, 0.76f}, {0.28f, 0.94f}, {0, 1}});
        };
        // Near hills are 7.2 wide but 4.6 apart, so they overlap. The far ones are shifted by half
        // a step, 2.3, to show between them.
        hill({x, 0, 1}, {3.6f, random.Range(0.9f, 1.3f), 1.2f}, c_Grass);
        hill({x + 2.3f, 0, c_SkyDistance}, {3.8f, random.Range(1.2f, 1.9f), 1}, c_Leaf.Mixed(c_Haze, 0.45f));
        Bush(mesh, {x + 2.3f, 0, 0}, random.Range(0.6f, 0.9f));
    }
    const auto across = [](float y, Color color) {
        return MeshBuilder::Row{{{-c_SkylineReach, y, c_SkyDistance}, {c_SkylineReach, y, c_SkyDistance}}, color};
    };
    return mesh.SetSlot(1)
        .Loft(
            {across(0, c_Haze), across(2.5f, c_Haze.Mixed(c_Zenith, 0.45f)), across(7, c_Zenith), across(20, c_Zenith)},
            false)
        .Build();
}

MeshPtr CloudsMesh() {
    Random random(7);
    MeshBuilder mesh;
    bool isHigh = false;
    for (float x = 2.5f - c_SkylineReach; x < c_SkylineReach; x += 3.7f, isHigh = !isHigh) {
        // Low and high clouds take turns: 2.6 to 3.5 up, then 4.8 to 5.7.
        const Vec3 place(x, (isHigh ? 4.8f : 2.6f) + random.Range(0.f, 0.9f), c_SkyDistance - 0.1f);
        // Stands the flat shapes up: what lies along z in them becomes height, so a puff's y goes
        // into z below.
        const Frame cloud(mesh, place, Euler(-90, 0, 0), Vec3(random.Range(0.75f, 1.1f)));
        mesh.Fill(RoundedOutline({2.5f, 0.62f}, 0.3f, 6), 0);
        for (const Vec3 puff : {Vec3(-0.45f, 0.3f, 0.45f), Vec3(0.25f, 0.42f, 0.62f)}) {
            mesh.Lathe({puff.x, 0, puff.y}, {{puff.z, 0}, {0, 0}}, 24);
        }
    }
    return mesh.Build();
}

MeshCache s_Islands(IslandMesh);

}  // namespace

void AddIsland(SceneObject& root) { root.Add<MeshRenderer>(s_Islands(false), std::vector{Matt(), Decal()}); }

void AddLighthouse(SceneObject& root) { root.Add<MeshRenderer>(s_Islands(true), std::vector{Matt(), Decal()}); }

void AddGull(SceneObject& root) {
    static const MeshPtr s_Gull = GullMesh();
    static const MeshPtr s_Wings = WingsMesh();
    root.Add<MeshRenderer>(s_Gull, Matt());
    AddLoop(AddPart(root, "Wings", s_Wings, {Matt()}).Object(), 0.9f, [](SceneObject& wings, float t) {
        wings.SetLocalScale({1, 0.9f + 0.8f * Swing(t), 1});
    });
}

void AddSkyline(SceneObject& root) {
    static const MeshPtr s_Skyline = SkylineMesh();
    static const MeshPtr s_Clouds = CloudsMesh();
    static const MaterialPtr s_Unlit = MakeMaterial({.shading = Shading::Unlit});
    root.Add<MeshRenderer>(s_Skyline, std::vector{Matt(), s_Unlit});
    AddLoop(AddPart(root, "Clouds", s_Clouds, {s_Unlit}).Object(), 120,
            [](SceneObject& clouds, float t) { clouds.SetLocalPosition(c_Right * (2.5f * Swing(t))); });
}

}  // namespace Models
