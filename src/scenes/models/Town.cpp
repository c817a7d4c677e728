/*
 * Builds one stretch of the shore: quay wall, paving and foam, terrace furniture, and rows of
 * houses and gardens on sand and grass. The mesh functions sort their faces into the slots of
 * TownSlot, and MaterialsAt supplies the matching list for day or dusk, so one mesh serves both
 * times. Helpers that switch slots go back to c_Solid at the end, and the code after them counts
 * on it. Random numbers start from fixed seeds and are shared along a street, so an added or
 * removed draw changes the rest of that row.
 */
#include "scenes/models/Town.h"

#include <cmath>

#include "engine/base/Random.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"
#include "scenes/models/Quay.h"

namespace Models {

namespace {

// The order must match the lists in MaterialsAt. Only the dusk list goes as far as c_Glow.
enum TownSlot { c_Solid, c_Shadows, c_Windows, c_Glow };

constexpr float c_Half = c_StretchWidth / 2;

constexpr float c_StreetDepth = 3.1f;
constexpr Color c_Shade = c_LandShade.WithAlpha(0.2f);
constexpr Color c_Gloom = Color::Hex(0xA794C4);  // Multiplies the land at dusk.
constexpr Color c_Paving = Color::Hex(0xF1E6D2);
constexpr Color c_Coping = Color::Hex(0xC9B79C);

constexpr Color c_Lamplight = Color::Hex(0xFFD978);
constexpr Color c_Walls[] = {Color::Hex(0xFFF8EA), Color::Hex(0xFFD9C2), Color::Hex(0xCFEAF5),
                             Color::Hex(0xFFF0B8), Color::Hex(0xFBD5DE), Color::Hex(0xD5F0D8)};
constexpr Color c_Roofs[] = {Color::Hex(0xEE7B5A), Color::Hex(0x58A9D6), Color::Hex(0xE2654F), Color::Hex(0xF3A94E),
                             Color::Hex(0x54B8A6)};

void Flat(MeshBuilder& mesh, Vec2 low, Vec2 high, float y) {
    mesh.Face({{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}});
}

/// A rectangle that faces -z.
void Panel(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    // The turn takes up to -z and z to up, so size.y becomes the height.
    const Frame frame(mesh, centre, Euler(-90, 0, 0));
    Flat(mesh, -size / 2.f, size / 2.f, 0);
}

MeshPtr PromenadeMesh() {
    constexpr int tiles = 12;
    constexpr float tile = c_StretchWidth / tiles;
    constexpr float copingDepth = 0.3f;
    Random random(5);
    MeshBuilder mesh;
    for (int x = 0; x < tiles; ++x) {
        const float left = x * tile - c_Half;
        for (int z = 0; z < 7; ++z) {
            mesh.SetColor(c_Paving.Mixed(c_Coping, (x + z) % 2 * 0.12f + random.Range(0.f, 0.08f)));
            Flat(mesh, {left, z * tile}, {left + tile, (z + 1) * tile}, c_QuayHeight - 0.02f);
        }
        const Color stone = c_Coping.Lighter(random.Range(0.f, 0.18f));
        // The stones run from z -0.04 to 0.26, so they jut out over the wall, and their tops are
        // 0.03 above c_QuayHeight.
        mesh.SetColor(stone).Box({left + tile / 2, c_QuayHeight - 0.05f, copingDepth / 2 - 0.04f},
                                 {tile - 0.03f, 0.16f, copingDepth});
    }
    mesh.Loft({{{{-c_Half, -0.1f, 0}, {c_Half, -0.1f, 0}}, c_Slate},
               {{{-c_Half, c_QuayHeight, 0}, {c_Half, c_QuayHeight, 0}}, c_Coping.Darker(0.15f)}},
              false);
    return mesh.Build();
}

MeshPtr SurfMesh() {
    constexpr int points = 40;
    // One line of foam, `reach` out to sea from the wall. Each line has the same 41 points, so
    // that the loft can join them one to one.
    const auto edge = [](float reach, float wobble, Color color) {
        MeshBuilder::Row row{.color = color};
        for (int i = 0; i <= points; ++i) {
            const float t = static_cast<float>(i) / points;
            row.points.emplace_back(Lerp(-c_Half, c_Half, t), c_DecalLift,
                                    -reach - wobble * (Swing(t, 7) + Swing(t, 3) / 2));
        }
        return row;
    };
    return MeshBuilder()
        .Loft({edge(0.9f, 0, Palette::c_Cyan.WithAlpha(0)), edge(0.17f, 0.035f, Palette::c_Cyan.WithAlpha(0.5f)),
               edge(0.14f, 0.035f, c_White.WithAlpha(0.8f)), edge(0, 0, c_White)},
              false)
        .Build();
}

void Window(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    // The frame is 0.1 larger than the pane, which leaves a rim of 0.05. Each layer lies 0.01 in
    // front of the last, since faces in one plane would flicker.
    Panel(mesh.SetSlot(c_Solid).SetColor(c_White), centre - c_Forward * 0.01f, size + 0.1f);
    Panel(mesh.SetSlot(c_Windows), centre - c_Forward * 0.02f, size);
    mesh.SetSlot(c_Solid);
}

/// Hangs from the middle of its back edge, and slopes down towards -z.
void Awning(MeshBuilder& mesh, Vec3 top, Vec2 size, float slope, Color color) {
    constexpr int stripes = 9;
    const float width = size.x / stripes;
    const Frame frame(mesh, top, Euler(-slope, 0, 0));
    for (int i = 0; i < stripes; ++i) {
        const float left = i * width - size.x / 2;
        mesh.SetColor(i % 2 ? c_White : color)
            .Face({{left, 0, -size.y},
                   {left, 0, 0},
                   {left + width, 0, 0},
                   {left + width, 0, -size.y},
                   {left + width / 2, 0, -size.y - width * 0.4f}});
    }
}

/// Its front wall stands on the origin.
void House(MeshBuilder& mesh, Random& random, float width, int number) {
    constexpr float depth = 1.3f;
    constexpr float overhang = 0.13f;
    const bool isTall = random.Unit() < 0.45f;
    const float height = isTall ? 1.55f : 1;
    const float rise = width * 0.4f;
    const float half = width / 2;
    // Six walls and five roofs, so a pair comes back only after 30 numbers: house 6 has the first
    // wall again, but the second roof.
    const Color wall = c_Walls[number % std::size(c_Walls)];
    const Color roof = c_Roofs[number % std::size(c_Roofs)];

    mesh.SetColor(wall).Box({0, height / 2, depth / 2}, {width, height, depth});
    mesh.Face({{-half, height, 0}, {0, height + rise, 0}, {half, height, 0}});
    for (const float side : {-1.f, 1.f}) {
        // Three courses of tiles, each lapping over the one below.
        const Frame slope(mesh, {0, height + rise + 0.03f, depth / 2},
                          Euler(0, 0, -side * glm::degrees(std::atan2(rise, half))));
        // A third of the slope with its overhang. A house 1.6 wide has a slope of about 1.02, so a
        // course is about 0.38.
        const float course = (std::hypot(rise, half) + overhang) / 3;
        for (int i = 0; i < 3; ++i) {
            // Course 0 reaches from -0.1 to 1 and course 1 from 0.9 to 2, in units of a course, so
            // each begins a tenth under the one above. Starting before 0 closes the ridge.
            mesh.SetColor(roof.Darker(0.06f * i))
                .Box({side * course * (i + 0.45f), -0.012f * i, 0}, {course * 1.1f, 0.1f, depth + 2 * overhang});
        }
    }
    mesh.SetColor(wall.Darker(0.1f)).Box({half * 0.5f, height + rise * 0.8f, depth * 0.6f}, {0.22f, 0.55f, 0.22f});

    const float doorX = (random.Unit() < 0.5f ? -0.45f : 0.45f) * half;
    Panel(mesh.SetColor(c_White), {doorX, 0.34f, -0.01f}, {0.46f, 0.68f});
    Panel(mesh.SetColor(roof.Darker(0.25f)), {doorX, 0.31f, -0.02f}, {0.36f, 0.62f});
    Window(mesh, {-doorX, 0.52f, 0}, {0.36f, 0.32f});
    Window(mesh, {0, height + rise * 0.25f, 0}, {0.2f, 0.2f});
    if (!isTall) return;
    for (const float x : {-doorX, doorX}) Window(mesh, {x, 1.2f, 0}, {0.28f, 0.32f});
    Awning(mesh, {0, 0.98f, 0}, {width * 0.94f, 0.32f}, 48, roof);
}

void Lamp(MeshBuilder& mesh) {
    mesh.SetColor(c_Slate)
        .Cylinder(c_Zero, c_Up * 0.85f, 0.05f, 0.03f, 5)
        .Cylinder(c_Up * 1.06f, c_Up * 1.17f, 0.12f, 0, 6);
    // The lamp's head is in the window slot, so it turns from glass to lamplight along with the
    // windows.
    mesh.SetSlot(c_Windows).SetColor(c_White).Sphere(c_Up * 0.96f, Vec3(0.12f), 6).SetSlot(c_Solid);
}

void Patch(MeshBuilder& mesh, TownSlot slot, Vec3 centre, const Outline& outline, Color color, float softness) {
    const Frame frame(mesh, centre);
    Blot(mesh.SetSlot(slot), outline, color, softness);
    mesh.SetSlot(c_Solid);
}

MeshPtr GroundMesh() {
    const auto across = [](float z, Color color) { return MeshBuilder::Row{{{-c_Half, 0, z}, {c_Half, 0, z}}, color}; };
    return MeshBuilder()
        .Loft({across(0, c_Sand), across(2, c_Sand), across(3.4f, c_Grass), across(40, c_Grass.Darker(0.1f))}, false)
        .SetColor(c_Coping.Lighter(0.2f))
        .Box(c_Zero, {c_StretchWidth, 0.1f, 0.12f})
        .Build();
}

/// One row of houses and gardens.
MeshPtr StreetMesh(int variant, int lean) {
    constexpr int plots = 4;
    constexpr float plot = c_StretchWidth / plots;
    // Given to the frames at each foot, so houses, palms and lamps tip about their own feet while
    // the shadows, drawn outside these frames, stay flat on the ground.
    const Quat leaning = Euler(lean, 0, 0);
    Random random(variant + 11);
    MeshBuilder mesh;
    for (int i = 0; i < plots; ++i) {
        const Vec3 site((i + 0.5f) * plot - c_Half, 0, 0.35f + random.Range(0.f, 0.2f));
        // One plot of the four becomes a garden: plot 0 for variant 0, plot 3 for variant 1, plot
        // 2 for variant 2.
        if ((i + variant) % plots != 0) {
            const float width = random.Range(1.45f, 1.85f);
            Patch(mesh, c_Shadows, site + Vec3(0.25f, 0, 0.85f), RoundedOutline({width + 0.2f, 1.7f}, 0.2f, 1), c_Shade,
                  0.15f);
            const Frame house(mesh, site, leaning);
            House(mesh, random, width, 2 * variant + i);
        } else {
            Bush(mesh, site + Vec3(0.1f, 0, 0.15f), 0.6f);
            for (const float side : {-1.f, 1.f}) {
                const Vec3 foot = site + Vec3(side * 0.45f, 0, 0.55f + side * 0.25f);
                Patch(mesh, c_Shadows, foot + Vec3(0.4f, 0, 0.4f), EllipseOutline(Vec2(0.4f), 8), c_Shade, 0.35f);
                const Frame palm(mesh, foot, leaning);
                Palm(mesh, c_Zero, random.Range(1.3f, 1.7f), side * random.Range(60.f, 120.f));
            }
        }
        const Vec3 corner(site.x + plot / 2, 0, site.z - 0.15f);
        // Lamps stand at the right edge of plots 0 and 2, at x -2.5 and 2.5. That is 5 apart, and
        // the same again to the next stretch.
        if (i % 2 == 0) {
            Patch(mesh, c_Glow, corner + c_Up * 0.06f, EllipseOutline(Vec2(0.15f), 12), c_Gold.WithAlpha(0.4f), 1.1f);
            const Frame lamp(mesh, corner, leaning);
            Lamp(mesh);
        } else {
            Bush(mesh, corner + c_Forward * 0.2f, random.Range(0.36f, 0.5f));
        }
    }
    return mesh.Build();
}

void Parasol(MeshBuilder& mesh, Vec3 foot, Color color) {
    constexpr int panels = 10;
    Patch(mesh, c_Shadows, foot + Vec3(0.25f, 0, 0.25f), EllipseOutline(Vec2(0.45f), panels), c_Shade, 0.15f);
    const Frame frame(mesh, foot);
    mesh.SetColor(c_White)
        .Cylinder(c_Zero, c_Up * 1.2f, 0.03f, 0.03f, 5)
        .Cylinder(c_Up * 0.25f, c_Up * 0.3f, 0.26f, 0.26f);
    // Each panel is a triangle turned by 36 degrees from the last. An even number of them lets the
    // colours alternate all the way round.
    for (int i = 0; i < panels; ++i) {
        const Vec3 rim(0, 0.88f, 0.58f);
        mesh.SetColor(i % 2 ? c_White : color)
            .Face({c_Up * 1.14f, Euler(0, 360.f * i / panels, 0) * rim, Euler(0, 360.f * (i + 1) / panels, 0) * rim});
    }
}

MeshPtr TerraceMesh(int kind) {
    MeshBuilder mesh;
    if (kind == 0) {
        Parasol(mesh, {-0.35f, 0, 0.2f}, c_Roofs[0]);
        Parasol(mesh, {0.45f, 0, -0.55f}, c_Roofs[1]);
    } else if (kind == 1) {
        Patch(mesh, c_Shadows, {0.45f, 0, 0.45f}, EllipseOutline(Vec2(0.4f), 8), c_Shade, 0.35f);
        // The step at 0.45 comes twice, in white and in grass, so that the colour changes sharply
        // there and doesn't blend across the soil.
        mesh.Lathe(c_Zero,
                   {{0.55f, 0, c_Coping},
                    {0.55f, 0.16f, c_White},
                    {0.45f, 0.16f, c_White},
                    {0.45f, 0.16f, c_Grass},
                    {0, 0.2f, c_Grass}},
                   12);
        Palm(mesh, c_Zero, 1.45f, 20);
    } else {
        Patch(mesh, c_Shadows, {0.2f, 0, 0.15f}, RoundedOutline({1.4f, 0.9f}, 0.1f, 1), c_Shade, 0.15f);
        mesh.SetColor(c_Wood).Box({0, 0.22f, -0.2f}, {1.3f, 0.44f, 0.6f});
        for (int i = 0; i < 4; ++i)
            mesh.SetColor(c_Roofs[i + 1]).Sphere({(i - 1.5f) * 0.3f, 0.48f, -0.36f}, Vec3(0.11f), 6);
        // The posts end at height 1. The awning falls from 1.25 by about 0.24 on its way to them,
        // so it rests just above.
        for (const float x : {-0.62f, 0.62f}) mesh.SetColor(c_DarkWood).Box({x, 0.5f, -0.3f}, {0.06f, 1, 0.06f});
        Awning(mesh, {0, 1.25f, 0.45f}, {1.5f, 0.85f}, 18, c_Roofs[3]);
    }
    return mesh.Build();
}

/// One for each `TownSlot`.
std::vector<MaterialPtr> MaterialsAt(TimeOfDay time) {
    static const std::vector<MaterialPtr> s_Day{Matt(), Decal(), MakeMaterial({.color = c_Glass})};
    // The gloom multiplies the colours of the solid faces, but windows and glow are unlit and so
    // stay bright.
    static const std::vector<MaterialPtr> s_Dusk{
        MakeMaterial({.color = c_Gloom, .gloss = 0}), Decal(),
        MakeMaterial({.color = c_Lamplight, .shading = Shading::Unlit}),
        MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Additive, .drawOrder = -1})};
    return time == TimeOfDay::Day ? s_Day : s_Dusk;
}

}  // namespace

void AddPromenade(SceneObject& root, TimeOfDay time) {
    static const MeshPtr s_Promenade = PromenadeMesh();
    static const MeshPtr s_Surf = SurfMesh();
    AddPart(root, "Promenade", s_Promenade, MaterialsAt(time));
    MeshRenderer& surf = AddPart(root, "Surf", s_Surf, {Decal()});
    if (time == TimeOfDay::Dusk) surf.m_Tint = c_Gloom.Lighter(0.4f).WithAlpha(0.6f);
    // The foam's inner edge lies on z 0, so scaling z moves its outer edge and keeps it against
    // the wall.
    AddLoop(surf.Object(), 3.6f, [](SceneObject& foam, float t) { foam.SetLocalScale({1, 1, 1 + 0.3f * Swing(t)}); });
}

void AddTerrace(SceneObject& root, int variant, TimeOfDay time) {
    static MeshCache s_Terraces(TerraceMesh);
    root.Add<MeshRenderer>(s_Terraces(variant % 3), MaterialsAt(time));
}

void AddTown(SceneObject& root, int variant, TownPlan plan, TimeOfDay time) {
    static const MeshPtr s_Ground = GroundMesh();
    static MeshCache s_Streets(StreetMesh);
    root.Add<MeshRenderer>(s_Ground, MaterialsAt(time));
    for (int row = 0; row < plan.streets; ++row) {
        // Odd rows shift by 1.25, half a plot, so that their houses stand behind the gaps of the
        // row before.
        const Vec3 place(row % 2 * c_StretchWidth / 8, 0, row * c_StreetDepth);
        AddPart(root, "Street", s_Streets((variant + row) % 3, plan.lean), MaterialsAt(time), place);
    }
}

}  // namespace Models
