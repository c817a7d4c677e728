/*
 * Builds everything around the stall: sand with stones, palms and bunting, surf, open sea, and the
 * sights in the bay, together with the daylight. The sand, surf and sea meshes are made on the
 * first call of AddBeach and shared by later ones. Sand and surf follow the same wavy line, so
 * their edges run together, and they overlap in depth so that no gap opens while the surf slides.
 * What stands in the bay is a child of the sea's object and counts its height from the water.
 */
#include "engine/base/Random.h"
#include "engine/graphics/EnvironmentOverride.h"
#include "scenes/fairground/Ornaments.h"
#include "scenes/fairground/Stall.h"
#include "scenes/models/Kit.h"
#include "scenes/models/Seascape.h"
#include "scenes/models/Town.h"

using namespace Models;

namespace Fairground {
namespace {

constexpr float c_SeaLevel = -0.05f;
constexpr float c_Shore = 6.5f;
constexpr float c_FarShore = 120;
constexpr float c_BeachReach = 36;
constexpr float c_SeaReach = 140;
constexpr float c_PalmHeight = 8;
constexpr Color c_Shade = c_LandShade.WithAlpha(0.18f);

Environment Daylight() {
    Environment day;
    day.lighting = {.sunDirection = {0.35f, -0.6f, 0.72f},
                    .sun = {0.4f, 0.38f, 0.31f},
                    .sky = {0.74f, 0.75f, 0.79f},
                    .ground = {0.68f, 0.66f, 0.66f}};
    day.sea.shallow = Palette::c_ShallowSea;
    day.sea.deep = Palette::c_DeepSea;
    day.sea.shallowZ = c_Shore;
    day.sea.deepZ = c_FarShore / 2;
    day.sea.rippleSize = 16;
    return day;
}

/// A line along the beach, whose bends are `bend` deep.
MeshBuilder::Row AlongShore(float y, float z, float bend, Color color) {
    // Each row has the same 73 points, so a loft can join them one to one. The finer wave has 13
    // swings, which leaves about five and a half points to each.
    constexpr int points = 72;
    MeshBuilder::Row row{.color = color};
    for (int i = 0; i <= points; ++i) {
        const float t = static_cast<float>(i) / points;
        row.points.emplace_back(Lerp(-c_BeachReach, c_BeachReach, t), y, z + bend * (Swing(t, 5) + Swing(t, 13) / 2));
    }
    return row;
}

MeshPtr SurfMesh() {
    // Just above the water at -0.05 and below the sand at 0. The foam therefore covers the sea,
    // and the sand covers the foam's near edge.
    constexpr float y = c_SeaLevel + 0.02f;
    return MeshBuilder()
        .Loft({AlongShore(y, c_Shore - 1, 0.4f, c_White), AlongShore(y, c_Shore + 0.6f, 0.45f, c_White),
               AlongShore(y, c_Shore + 0.7f, 0.45f, Palette::c_Cyan.WithAlpha(0.7f)),
               AlongShore(y, c_Shore + 4, 0.4f, Palette::c_Cyan.WithAlpha(0))},
              false)
        .Build();
}

MeshPtr SeaMesh() {
    const auto across = [](float z) { return MeshBuilder::Row{{{-c_SeaReach, 0, z}, {c_SeaReach, 0, z}}}; };
    // Begins one unit under the sand and ends ten beyond the skyline, so neither edge of the sheet
    // shows.
    return MeshBuilder().Loft({across(c_Shore - 1), across(c_FarShore + 10)}, false).Build();
}

void Starfish(MeshBuilder& mesh, Vec3 place, float heading, Color color) {
    // A star faces -z, so a quarter turn about x lays it face up. The small lift keeps it out of
    // the sand's own plane.
    const Frame frame(mesh, place + c_Up * 0.02f, Euler(90, heading, 0));
    Star(mesh.SetColor(color), c_Zero, 0.26f);
}

MeshPtr SandMesh() {
    // A fixed seed strews the stones and starfish alike on each run. Another draw put in before or
    // between these moves what comes after it.
    Random random(3);
    MeshBuilder mesh;
    mesh.Loft({AlongShore(0, -14, 0, c_Sand.Darker(0.04f)), AlongShore(0, c_Shore - 1.8f, 0.3f, c_Sand),
               AlongShore(0, c_Shore - 1.2f, 0.4f, c_WetSand), AlongShore(0, c_Shore, 0.4f, c_WetSand)},
              false);
    for (int i = -8; i <= 8; ++i) {
        // Places are 1.7 apart and stray by at most 0.5, so two neighbours keep at least 0.7
        // between them along x.
        const Vec3 place(i * 1.7f + random.Range(-0.5f, 0.5f), 0, random.Range(-4.6f, -1.6f));
        if (i % 2 == 0) {
            Boulder(mesh, place, Vec3(0.3f, 0.16f, 0.24f), i + 8);
        } else {
            // Five arms look the same again after 72 degrees, so a larger heading would add
            // nothing.
            Starfish(mesh, place, random.Range(0.f, 72.f), i % 4 == 1 ? c_Coral : Palette::c_Orange);
        }
    }

    for (const float side : {-1.f, 1.f}) {
        const Vec3 near(side * 4.3f, 0, 3);
        const Vec3 far(side * 11.5f, 0, 2.4f);
        for (const Vec3 foot : {near, far}) {
            // Slims the palm to half its width but keeps its height: 7.65 on the left, 8.35 on the
            // right. The frame ends with each turn of the loop, so the next palm starts from the
            // plain mesh again.
            const Frame tree(mesh, foot, c_NoRotation, {0.5f, 1, 0.5f});
            Palm(mesh, c_Zero, c_PalmHeight + side * 0.35f, side * 110);
        }
        for (const Vec3 foot : {near, far}) {
            Bush(mesh, foot - c_Forward * 0.4f, 1);
            const Frame patch(mesh, foot + Vec3(0.5f, 0, 0.3f));
            // Slot 1 is drawn with the decal, the second material in AddBeach. The slot must go
            // back to 0 afterwards, or the next bush and the bunting would be drawn as decals too.
            Blot(mesh.SetSlot(1), EllipseOutline({1.1f, 0.9f}), c_Shade, 0.5f);
            mesh.SetSlot(0);
        }
        const Vec3 roof(side * 3.1f, 6.8f, 0);
        const Vec3 trunk = far + Vec3(side * 0.45f, 5.8f, -0.2f);
        // On the left the trunk is the outer end, on the right the roof is the inner one, so the
        // ends swap to run from left to right. Run the other way, the pennants would be wound to
        // face away from the camera.
        Bunting(mesh, side < 0 ? trunk : roof, side < 0 ? roof : trunk, 1);
    }
    return mesh.Build();
}

SceneObject& AddScaled(SceneObject& parent, std::string name, Vec3 position, float scale) {
    SceneObject& object = AddPoint(parent, std::move(name), position);
    // The scale enlarges what is added below the object, but not the position given here.
    object.SetLocalScale(scale);
    return object;
}

}  // namespace

void AddBeach(SceneObject& root) {
    static const MeshPtr s_Sand = SandMesh();
    static const MeshPtr s_Surf = SurfMesh();
    static const MeshPtr s_Sea = SeaMesh();
    static const MaterialPtr s_Water = MakeMaterial({.shading = Shading::Water});

    SceneObject& beach = AddPart(root, "Beach", s_Sand, {Matt(), Decal()}).Object();
    beach.Add<EnvironmentOverride>().m_Environment = Daylight();
    // The slide of 0.3 stays within the overlap. The foam's near edge, about z = 5.5, comes no
    // further than 5.8, still under sand that ends about 6.5, and its white, up to 7.1, draws back
    // to 6.8 and stays in sight.
    AddLoop(AddPart(beach, "Surf", s_Surf, {Decal()}).Object(), 4.5f,
            [](SceneObject& foam, float t) { foam.SetLocalPosition(c_Forward * (0.3f * Swing(t))); });
    for (const float side : {-1.f, 1.f})
        AddTerrace(AddScaled(beach, "Parasols", {side * 7.8f, 0, 0}, 2), 0, TimeOfDay::Day);

    SceneObject& bay = AddPart(beach, "Bay", s_Sea, {s_Water}, c_Up * c_SeaLevel).Object();
    AddSkyline(AddScaled(bay, "Skyline", c_Forward * c_FarShore, 3.5f));
    AddLighthouse(AddScaled(bay, "Lighthouse", {-22, 0, 42}, 2.2f));
    AddIsland(AddScaled(bay, "Island", {19, 0, 30}, 2));
    for (const float lag : {0.f, 0.1f, 0.55f}) {
        // The lag also sets the height and the width of the path, so the three gulls keep apart:
        // they fly at 9, 9.3 and 10.65, on paths of 7, 7.4 and 9.2.
        SceneObject& gull = AddScaled(bay, "Gull", {0, 9 + 3 * lag, 16}, 1.3f);
        AddGull(gull);
        Circle(gull, {7 + 4 * lag, 5}, 19, lag);
    }
}

}  // namespace Fairground
