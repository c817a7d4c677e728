/*
 * Makes the jetties, berth markings and queue mats. Meshes that vary in size are kept in static
 * caches, so objects of equal size share one. The material lists in the Add functions follow the
 * slots that the mesh functions fill, so change both together.
 */
#include "scenes/models/Quay.h"

#include "engine/base/Random.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"

namespace Models {

namespace {

constexpr float c_JettyWidth = 0.38f;
constexpr float c_JettyHeight = 0.3f;
constexpr float c_PostInset = 0.16f;

// The jetty runs from z = 0 to -length, and the length must be at least 1.
MeshPtr JettyMesh(int length) {
    const int planks = length * 7 / 2;
    const float span = static_cast<float>(length);
    // The plank count is rounded down and the pitch makes up for it: a length of 3 gives 10 planks
    // of 0.3, which fill the span exactly.
    const float pitch = span / planks;
    Random random(3);
    MeshBuilder mesh;
    mesh.SetColor(c_DarkWood.Darker(0.15f))
        .Box({0, c_JettyHeight - 0.1f, -span / 2}, {c_JettyWidth - 0.06f, 0.12f, span - 0.04f});
    for (int i = 0; i < planks; ++i) {
        // The frame scales by half sizes, so the faces below use corners at 1 and -1. Only the top
        // and the -z end are drawn; the beam reaches 0.02 into the planks and backs the gaps.
        const Frame plank(mesh, {random.Range(-0.012f, 0.012f), c_JettyHeight, -(i + 0.5f) * pitch}, c_NoRotation,
                          {c_JettyWidth / 2, 0.06f, pitch / 2 - 0.012f});
        const Color wood = c_Wood.Mixed(i % 2 ? c_DarkWood : c_Rope, random.Range(0.f, 0.2f));
        mesh.SetColor(wood).Face({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
        mesh.SetColor(wood.Darker(0.15f)).Face({{-1, -1, -1}, {-1, 0, -1}, {1, 0, -1}, {1, -1, -1}});
    }
    const Vec3 post(0, 0, c_PostInset - span - 0.1f);
    mesh.Lathe(post,
               {{0.15f, -0.05f, c_DarkWood.Darker(0.3f)},
                {0.15f, 0.3f, c_DarkWood},
                {0.17f, 0.31f, c_Rope},
                {0.17f, 0.4f, c_Rope},
                {0.145f, 0.41f, c_DarkWood},
                {0.145f, 0.55f, c_DarkWood},
                {0.12f, 0.58f, c_Wood},
                {0, 0.58f, c_Wood.Lighter(0.25f)}},
               10);

    mesh.SetSlot(1);
    {
        const Frame shade(mesh, {0.1f, 0, -span / 2});
        Blot(mesh, RoundedOutline({c_JettyWidth - 0.05f, span}, 0.1f, 1), c_WaterShade.WithAlpha(0.3f), 0.12f);
    }
    const Frame foam(mesh, post);
    Waterline(mesh, EllipseOutline(Vec2(0.13f), 10));
    return mesh.Build();
}

Outline BerthOutline(float length) { return RoundedOutline({c_BerthWidth - c_JettyWidth - 0.2f, length - 0.5f}, 0.3f); }

MeshPtr LockedMesh(int berthLength) {
    constexpr int links = 6;
    const float length = static_cast<float>(berthLength);
    // The sag is a parabola, 0 at both ends and 1 in the middle, so the rope hangs from 0.42 down
    // to 0.12. The berth is centred on its origin, so the ends line up with the posts of equally
    // long jetties that start half a length towards +z.
    const auto along = [length](float t) {
        const float sag = 4 * t * (1 - t);
        return Vec3((t - 0.5f) * c_BerthWidth, 0.42f - 0.3f * sag, c_PostInset - 0.1f - length / 2 - 0.1f * sag);
    };
    MeshBuilder mesh;
    for (int i = 0; i < links; ++i) {
        const Vec3 from = along(static_cast<float>(i) / links);
        mesh.SetColor(c_Rope).Cylinder(from, along((i + 1.f) / links), 0.035f, 0.035f, 5);
        if (i > 0) mesh.SetColor(i % 2 ? c_Coral : c_White).Sphere(from, {0.115f, 0.1f, 0.1f}, 8);
    }
    Blot(mesh.SetSlot(1), BerthOutline(length), c_WaterShade.WithAlpha(0.3f), 0.1f);
    return mesh.Build();
}

MeshPtr OpenMesh() {
    MeshBuilder mesh;
    mesh.SetColor(c_White.WithAlpha(0.3f));
    for (const float z : {-0.4f, 0.1f}) Stroke(mesh, {{-0.24f, z}, {0, z + 0.24f}, {0.24f, z}}, 0.1f, c_DecalLift);
    return mesh.Build();
}

MeshPtr MatMesh(int columns, int rows) {
    const Vec2 spots(columns, rows);
    const Outline edge = RoundedOutline(spots * c_QueueGap + 2 * c_MatMargin, 0.24f);
    // The frame puts the mat's middle here, so the first spot falls on the root's origin and the
    // others at whole steps of c_QueueGap. With 3 columns and 2 rows, spot 4 is in column 1 and
    // row 1, one gap along x and z.
    const Vec2 middle = (spots - 1.f) * c_QueueGap / 2.f;
    MeshBuilder mesh;
    const Frame frame(mesh, {middle.x, 0, middle.y});
    mesh.Sweep(edge, {{0, -0.03f, c_White.Darker(0.3f)}, {-0.01f, 0.02f}, {-0.07f, 0.02f}});
    // The filling reaches 0.02 under the rim, whose inner edge is 0.07 in, so no gap shows between
    // them.
    mesh.SetSlot(1).Fill(Outset(edge, -0.05f), 0.002f).SetColor(c_White.Darker(0.08f));
    for (int spot = 0; spot < columns * rows; ++spot) {
        const Vec2 at = Vec2(spot % columns, spot / columns) * c_QueueGap - middle;
        mesh.Face({{at.x - 0.07f, 0.006f, at.y},
                   {at.x, 0.006f, at.y + 0.07f},
                   {at.x + 0.07f, 0.006f, at.y},
                   {at.x, 0.006f, at.y - 0.07f}});
    }
    return mesh.Build();
}

}  // namespace

void AddJetty(SceneObject& root, int length) {
    static MeshCache s_Jetties(JettyMesh);
    root.Add<MeshRenderer>(s_Jetties(length), std::vector{Matt(), Decal()});
}

Berth AddBerth(SceneObject& root, int length) {
    static MeshCache s_Locked(LockedMesh);
    static const MeshPtr s_Open = OpenMesh();
    SceneObject& locked = AddPart(root, "Locked", s_Locked(length), {Glossy(), Decal()}).Object();
    // A berth starts out open.
    locked.SetActive(false);
    return {&locked, &AddPart(root, "Open", s_Open, {Decal()}).Object()};
}

PaintSlots AddQueueMat(SceneObject& root, Int2 spots) {
    static MeshCache s_Mats(MatMesh);
    MeshRenderer& mat = AddPart(root, "Mat", s_Mats(spots.x, spots.y), {Glossy(), Matt()});
    // The rim is slot 0; the filling with its diamonds is slot 1.
    return {.secondary = {{&mat, 0}}, .textured = {{&mat, 1}}};
}

}  // namespace Models
