/*
 * Builds the surroundings of a level: the sea, the jetties, and the quay with its promenade,
 * terraces and town. AddHarbourScenery adds what goes with the board, a mark on the water and two
 * landmarks, and then calls AddShore, which works from the layout's quay, berths and queues.
 * AddShore builds the land twice in the same place, for day and for dusk, and returns both, so
 * that the time of day can be changed by switching which one is active.
 */
#include "scenes/harbour/HarbourScenery.h"

#include <algorithm>

#include "engine/graphics/EnvironmentOverride.h"
#include "scenes/harbour/HarbourLayout.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"
#include "scenes/models/Quay.h"
#include "scenes/models/Seascape.h"

using namespace Models;

namespace {

constexpr int c_StretchesEachSide = 3;
constexpr TownPlan c_LevelTown{.streets = 5, .lean = 20};
constexpr float c_SeaReach = 90;

Environment Daylight(const HarbourLayout& layout) {
    Environment day;
    day.lighting = {.sunDirection = {0.4f, -0.76f, 0.5f},
                    .sun = {0.42f, 0.39f, 0.3f},
                    .sky = {0.67f, 0.69f, 0.75f},
                    .ground = {0.62f, 0.6f, 0.62f}};
    day.sea.shallow = Palette::c_ShallowSea;
    day.sea.deep = Palette::c_DeepSea;
    // The shallow end is at the quay wall, and the deep end 4 cells in front of the middle of the
    // bottom row, which is at z = 0.
    day.sea.shallowZ = layout.quay.z;
    day.sea.deepZ = -4;
    return day;
}

/// The sea and the land do most of the darkening, and the light only a little, so that colours are still told apart.
Environment Dusk(const HarbourLayout& layout) {
    Environment dusk = Daylight(layout);
    dusk.lighting = {.sunDirection = {0.62f, -0.66f, 0.42f},
                     .sun = {0.5f, 0.39f, 0.24f},
                     .sky = {0.62f, 0.67f, 0.76f},
                     .ground = {0.48f, 0.45f, 0.58f}};
    dusk.sea.shallow = Color::Hex(0x4A83B4);
    dusk.sea.deep = Color::Hex(0x172F5E);
    dusk.sea.glint = Color::Hex(0xFFC49A, 0.8f);
    return dusk;
}

// Coordinates are relative to the quay, where AddShore puts the mesh. The water goes 0.1 past the
// wall's line, so that no gap shows at its foot.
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
        // Cell middles lie on whole numbers, so a board of 6 by 8 has its middle at (2.5, 3.5).
        // The two profile points at -0.05 make a sharp step from the line to the fainter fill.
        const Frame middle(mesh, {(size.x - 1) / 2, 0, (size.y - 1) / 2});
        const Color line = c_White.WithAlpha(0.4f);
        mesh.Solid(RoundedOutline(size + 0.4f, 0.5f, 5), {{0, y, line},
                                                          {-0.05f, y, line},
                                                          {-0.05f, y, c_White.WithAlpha(0.16f)},
                                                          {-0.35f, y, c_White.WithAlpha(0.09f)}});
    }
    mesh.SetColor(c_White.WithAlpha(0.25f));
    // Corners on the rim are left out: 6 by 8 cells give 5 × 7 = 35 dots, the first at (0.5, 0.5),
    // and a board one cell wide gives none.
    for (int x = 1; x < width; ++x) {
        for (int z = 1; z < height; ++z) mesh.Lathe({x - 0.5f, y, z - 0.5f}, {{0.05f, 0}, {0, 0}}, 5);
    }
    return mesh.Build();
}

/// Fills the promenade to either side of the queues.
void AddTerraces(SceneObject& parent, const HarbourLayout& layout, TimeOfDay time) {
    constexpr float pitch = 2.3f;
    // The first spot of the leftmost queue is the farthest out on that side, and the mats are
    // centred on the quay, so its distance holds for both sides.
    const float queuesReach = layout.queues.empty() ? 5 : layout.quay.x - layout.queues.front().x;
    int kind = 0;
    for (float x = queuesReach + 1.7f; x < c_StretchesEachSide * c_StretchWidth; x += pitch, ++kind) {
        for (const int side : {-1, 1}) {
            const Vec3 place(side * x, c_QuayHeight, layout.promenadeDepth * (kind % 2 ? 0.4f : 0.5f));
            AddTerrace(AddPoint(parent, "Terrace", layout.quay + place), kind + side + 1, time);
        }
    }
}

SceneObject& AddLand(SceneObject& parent, const HarbourLayout& layout, TownPlan town, TimeOfDay time) {
    const bool isDay = time == TimeOfDay::Day;
    SceneObject& land = parent.AddChild(isDay ? "Day" : "Dusk");
    // The two lands overlap, so one at a time should be active; a level starts by day.
    land.SetActive(isDay);
    land.Add<EnvironmentOverride>().m_Environment = isDay ? Daylight(layout) : Dusk(layout);
    for (int i = -c_StretchesEachSide; i <= c_StretchesEachSide; ++i) {
        SceneObject& stretch = AddPoint(land, "Stretch", layout.quay + c_Right * (i * c_StretchWidth));
        AddPromenade(stretch, time);
        AddTown(AddPoint(stretch, "Town", {0, c_QuayHeight, layout.promenadeDepth}), i + c_StretchesEachSide, town,
                time);
    }
    AddTerraces(land, layout, time);
    return land;
}

}  // namespace

HarbourScenery AddShore(SceneObject& root, const HarbourLayout& layout, TownPlan town) {
    static const MeshPtr s_Sea = SeaMesh();
    static const MaterialPtr s_Water = MakeMaterial({.shading = Shading::Water});

    SceneObject& shore = root.AddChild("Shore");
    AddPart(shore, "Sea", s_Sea, {s_Water}, layout.quay);
    const int berths = static_cast<int>(layout.slots.size());
    for (int i = 0; i <= berths; ++i) {
        // There is one jetty more than there are berths, so that each berth lies between two: 4
        // berths put them at -2, -1, 0, 1 and 2 berth widths from the middle.
        AddJetty(AddPoint(shore, "Jetty", layout.quay + c_Right * ((i - berths / 2.f) * c_BerthWidth)),
                 layout.berthLength);
    }

    return {&AddLand(shore, layout, town, TimeOfDay::Day), &AddLand(shore, layout, town, TimeOfDay::Dusk)};
}

HarbourScenery AddHarbourScenery(SceneObject& root, const HarbourLayout& layout) {
    static MeshCache s_BoardMarks(BoardMarkMesh);
    static const MaterialPtr s_Marking =
        MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha, .drawOrder = -3});
    AddPart(root, "Board mark", s_BoardMarks(layout.boardSize.x, layout.boardSize.y), {s_Marking});

    // Only a wide window sees these. They keep clear of the lane and of the way out along it.
    const float side = std::max(layout.boardSize.x / 2.f, 5.f) + 7;
    // Boards up to 10 cells wide put both landmarks 12 from the middle; a board 14 wide puts them
    // at 14.
    AddLighthouse(AddPoint(root, "Lighthouse", {layout.quay.x - side, 0, layout.boardSize.y * 0.6f}));
    AddIsland(AddPoint(root, "Island", {layout.quay.x + side, 0, layout.boardSize.y * 0.2f}));
    return AddShore(root, layout, c_LevelTown);
}
