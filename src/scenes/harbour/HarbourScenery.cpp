#include "scenes/harbour/HarbourScenery.h"

#include <algorithm>

#include "engine/graphics/EnvironmentOverride.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"
#include "scenes/models/Quay.h"
#include "scenes/models/Town.h"

using namespace Models;

namespace {

constexpr int c_StretchesEachSide = 3;
constexpr int c_TownVariants = 3;
constexpr int c_TownLean = 20;
constexpr float c_SeaReach = 90;

Environment Daylight(const HarbourLayout& layout) {
    Environment day;
    day.sea.shallow = Palette::c_ShallowSea;
    day.sea.deep = Palette::c_DeepSea;
    day.sea.shallowZ = layout.quay.z;
    day.sea.deepZ = -4;
    return day;
}

/// The sea does most of the darkening, and the light only a little, so that colours are still told apart.
Environment Dusk(const HarbourLayout& layout) {
    Environment dusk = Daylight(layout);
    dusk.lighting = {.sunDirection = {0.62f, -0.66f, 0.42f},
                     .sun = {0.56f, 0.38f, 0.22f},
                     .sky = {0.56f, 0.57f, 0.72f},
                     .ground = {0.36f, 0.34f, 0.52f}};
    dusk.sea.shallow = Color::Hex(0x4F7FB8);
    dusk.sea.deep = Color::Hex(0x1F2F6E);
    dusk.sea.glint = Color::Hex(0xFFC49A, 0.8f);
    return dusk;
}

MeshPtr SeaMesh() {
    return MeshBuilder()
        .Face({{-c_SeaReach, 0, -c_SeaReach},
               {-c_SeaReach, 0, 0.1f},
               {c_SeaReach, 0, 0.1f},
               {c_SeaReach, 0, -c_SeaReach}})
        .Build();
}

/// A paler patch of water, with a dot wherever four cells meet.
MeshPtr BoardMarkMesh(int width, int height) {
    constexpr float y = c_DecalLift / 2;
    const Vec2 size(width, height);
    MeshBuilder mesh;
    {
        const Frame middle(mesh, {(size.x - 1) / 2, 0, (size.y - 1) / 2});
        const Color line = c_White.WithAlpha(0.4f);
        mesh.Solid(RoundedOutline(size + 0.4f, 0.5f, 5), {{0, y, line},
                                                          {-0.05f, y, line},
                                                          {-0.05f, y, c_White.WithAlpha(0.16f)},
                                                          {-0.35f, y, c_White.WithAlpha(0.09f)}});
    }
    mesh.SetColor(c_White.WithAlpha(0.25f));
    for (int x = 1; x < width; ++x) {
        for (int z = 1; z < height; ++z) mesh.Lathe({x - 0.5f, y, z - 0.5f}, {{0.05f, 0}, {0, 0}}, 5);
    }
    return mesh.Build();
}

void AddTownAt(SceneObject& parent, const HarbourLayout& layout, int lean, TimeOfDay time) {
    for (int i = -c_StretchesEachSide; i <= c_StretchesEachSide; ++i) {
        const Vec3 place = layout.quay + Vec3(i * c_StretchWidth, c_QuayHeight, layout.promenadeDepth);
        AddTown(AddPoint(parent, "Town", place), (i + c_StretchesEachSide) % c_TownVariants, lean, time);
    }
}

}  // namespace

HarbourScenery AddShore(SceneObject& root, const HarbourLayout& layout, int townLean) {
    static const MeshPtr s_Sea = SeaMesh();
    static const MaterialPtr s_Water = MakeMaterial({.shading = Shading::Water});

    SceneObject& shore = root.AddChild("Shore");
    AddPart(shore, "Sea", s_Sea, {s_Water}, layout.quay);
    for (int i = -c_StretchesEachSide; i <= c_StretchesEachSide; ++i) {
        AddPromenade(AddPoint(shore, "Stretch", layout.quay + c_Right * (i * c_StretchWidth)));
    }
    const int berths = static_cast<int>(layout.slots.size());
    for (int i = 0; i <= berths; ++i) {
        AddJetty(AddPoint(shore, "Jetty", layout.quay + c_Right * ((i - berths / 2.f) * c_BerthWidth)));
    }

    SceneObject& day = shore.AddChild("Day");
    day.Add<EnvironmentOverride>().m_Environment = Daylight(layout);
    AddTownAt(day, layout, townLean, TimeOfDay::Day);

    SceneObject& dusk = shore.AddChild("Dusk");
    dusk.SetActive(false);
    dusk.Add<EnvironmentOverride>().m_Environment = Dusk(layout);
    AddTownAt(dusk, layout, townLean, TimeOfDay::Dusk);
    return {&day, &dusk};
}

HarbourScenery AddHarbourScenery(SceneObject& root, const HarbourLayout& layout) {
    static MeshCache s_BoardMarks(BoardMarkMesh);
    static const MaterialPtr s_Marking =
        MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha, .drawOrder = -3});
    AddPart(root, "Board mark", s_BoardMarks(layout.boardSize.x, layout.boardSize.y), {s_Marking});

    // Only a wide window sees these. They keep clear of the lane and of the way out along it.
    const float side = std::max(layout.boardSize.x / 2.f, 5.f) + 7;
    AddLighthouse(AddPoint(root, "Lighthouse", {layout.quay.x - side, 0, layout.boardSize.y * 0.6f}));
    AddIsland(AddPoint(root, "Island", {layout.quay.x + side, 0, layout.boardSize.y * 0.2f}));
    return AddShore(root, layout, c_TownLean);
}
