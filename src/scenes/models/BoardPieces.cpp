/*
 * Models the pieces that share the board with the boats: rocks, crates, key buoys, darts and the
 * boathouse, along with the burst of a breaking crate. The mesh functions shape each piece from
 * code, and the Add functions keep the result in a static, so that all pieces of a kind share it.
 * A mesh's slot numbers are indices into the material list passed to AddPart, so the two must
 * change together. The PaintSlots that some functions return name the renderers and slots that
 * take the piece's colour.
 */
#include "scenes/models/BoardPieces.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "scenes/models/Kit.h"
#include "scenes/models/MeshCache.h"

namespace Models {

namespace {

constexpr int c_RockKinds = 3;

// Kind 0 is the islet with its palm; the other kinds are three boulders on a slightly smaller
// shore. Slot 1 is the waterline in both cases, and the boulders of the rocky kinds go in slot 2,
// which AddRock outlines.
MeshPtr RockMesh(int kind) {
    MeshBuilder mesh;
    const Outline shore = PebbleOutline(Vec2(kind == 0 ? 0.45f : 0.39f), kind);
    if (kind == 0) {
        Sandbank(mesh, shore);
        Boulder(mesh, {0.17f, 0.05f, -0.14f}, {0.36f, 0.28f, 0.34f}, 4);
        Palm(mesh, {-0.1f, 0.1f, -0.1f}, 0.62f, 40);
    } else {
        Boulder(mesh.SetSlot(2), {-0.03f, 0, 0.04f}, {0.8f, kind == 1 ? 0.6f : 0.48f, 0.78f}, kind);
        Boulder(mesh, {0.19f, 0, -0.14f}, {0.48f, 0.36f, 0.5f}, kind + 10);
        Boulder(mesh, {-0.15f, 0, -0.24f}, {0.4f, 0.24f, 0.36f}, kind + 20);
    }
    Waterline(mesh.SetSlot(1), Outset(shore, -0.03f));
    return mesh.Build();
}

MeshPtr CrateMesh() {
    constexpr float side = 0.86f;
    constexpr float top = 0.46f;
    const Outline square = RoundedOutline(Vec2(side), 0.06f, 1);
    MeshBuilder mesh;
    // The height of 0.43 is given twice, so that the wall and the bevel above it each have a row
    // of their own.
    mesh.Sweep(square,
               {{0, -0.1f, c_White.Darker(0.35f)}, {0, top - 0.03f}, {0, top - 0.03f}, {-0.025f, top}, {-0.12f, top}});

    // The lid is sunk in its frame, and braced by a pale cross.
    mesh.SetSlot(1).SetColor(c_White.Darker(0.24f)).Box({0, top - 0.05f, 0}, {side - 0.1f, 0.02f, side - 0.1f});
    mesh.SetColor(c_White.Darker(0.45f));
    // Each box runs right through the crate and stands 0.005 proud of two opposite walls, so two
    // boxes make a band around all four. They stop 0.07 short of the corners.
    for (const float y : {0.12f, 0.27f})
        mesh.Box(c_Up * y, {side + 0.01f, 0.02f, side - 0.14f}).Box(c_Up * y, {side - 0.14f, 0.02f, side + 0.01f});
    mesh.SetSlot(2).SetColor(c_Rope);
    // The braces span heights 0.42 to 0.45: they rest on the lid, whose top is at 0.42, and stay
    // below the frame's edge at 0.46. At 0.95 long, their ends reach under the frame.
    for (const float turn : {45.f, 135.f}) {
        const Frame brace(mesh, c_Up * (top - 0.025f), Euler(0, turn, 0));
        mesh.Box(c_Zero, {0.95f, 0.03f, 0.085f});
    }
    Waterline(mesh.SetSlot(3), square);
    return mesh.Build();
}

/// Stands on its tail, 1 tall. Its nose and fins, in slot 1, are not painted.
MeshPtr RocketMesh() {
    MeshBuilder mesh;
    mesh.Lathe(c_Zero, {{0, 0}, {0.11f, 0}, {0.17f, 0.25f}, {0.17f, 0.68f}}, 8);
    mesh.SetSlot(1).Lathe(c_Zero, {{0.17f, 0.68f}, {0.12f, 0.86f}, {0, 1}}, 8);
    // A lathe of four sides, squashed to 0.15 of its depth, is a flat blade that sticks out on
    // both sides of the body. Two of them at right angles make four fins.
    for (const float turn : {0.f, 90.f}) {
        const Frame fins(mesh, c_Zero, Euler(0, turn, 0), {1, 1, 0.15f});
        mesh.Lathe(c_Zero, {{0, 0.05f}, {0.36f, -0.06f}, {0.31f, 0.16f}, {0.1f, 0.36f}}, 4);
    }
    return mesh.Build();
}

MeshPtr BuoyMesh() {
    MeshBuilder mesh;
    mesh.Lathe(c_Zero, {{0.38f, -0.06f, c_White.Darker(0.3f)}, {0.44f, 0.07f}, {0.41f, 0.15f}, {0.33f, 0.17f}}, 16);
    // The disc is 0.01 wider than the ring's inner edge, so no gap shows between them.
    mesh.SetColor(c_White.Darker(0.35f)).Lathe(c_Zero, {{0.34f, 0.17f}, {0, 0.17f}}, 16);
    Waterline(mesh.SetSlot(1), EllipseOutline(Vec2(0.4f), 16));
    return mesh.Build();
}

// The camera's tilt lifts whatever stands tall over the row beyond it on the screen. So the boathouse stands no taller
// than a boat with its passengers, and its roof is hipped at both ends.
constexpr float c_RidgeHeight = 0.56f;
constexpr float c_SignRadius = 0.34f;
constexpr Vec3 c_BoathouseSign{0, c_RidgeHeight + 0.04f, -0.2f};

MeshPtr BoathouseMesh() {
    // Wooden walls under a roof of the town's, so that it reads as a house on the water and not as a crate.
    constexpr Color roof = Color::Hex(0x54B8A6);
    constexpr float eaves = 0.32f;
    // One cross-section of the roof at z, from flat to full height as `rise` goes from 0 to 1. A
    // rise of 0.1 puts the ridge at 0.344 and the edges at 0.324. Each section has the same six
    // points, so that a loft can join them in order.
    const auto gable = [&](float z, float rise) {
        const float ridge = Lerp(eaves, c_RidgeHeight, rise);
        const float edge = eaves + rise * 0.04f;
        return std::vector<Vec3>{{-0.48f, eaves - 0.05f, z}, {-0.48f, edge, z}, {-0.03f, ridge, z},
                                 {0.03f, ridge, z},          {0.48f, edge, z},  {0.48f, eaves - 0.05f, z}};
    };
    MeshBuilder mesh;
    mesh.SetColor(c_Wood).RoundedBox({0, 0.09f, 0}, {0.92f, 0.42f, 1.8f}, 0.04f, 1);
    mesh.SetColor(roof).SetNormals(Normals::Flat);
    mesh.Loft({{gable(-0.93f, 0), c_White},
               {gable(-0.91f, 0.1f)},
               {gable(-0.74f, 1)},
               {gable(0.71f, 1)},
               {gable(0.88f, 0.1f)},
               {gable(0.9f, 0), c_White}},
              false);

    mesh.SetSlot(1).SetColor(roof.Darker(0.3f));
    // The outermost battens reach 0.705 from the middle, which keeps them on the stretch from
    // -0.74 to 0.71 where the roof has its full height. Beyond it they would float over the hips.
    for (int i = -3; i <= 3; ++i) {
        const Frame batten(mesh, {0, 0.005f, i * 0.23f});
        mesh.Loft({{gable(-0.015f, 1)}, {gable(0.015f, 1)}}, false);
    }
    mesh.SetNormals(Normals::Smooth).SetColor(Palette::c_Ink).Box({0, 0.1f, 0.88f}, {0.74f, 0.4f, 0.06f});
    mesh.SetColor(c_Glass).Box({0, 0.18f, -0.88f}, {0.36f, 0.14f, 0.06f});
    // One box makes the windows of both sides: it is 0.94 wide in a house of 0.92, and so shows
    // 0.01 outside each wall.
    for (const float z : {-0.5f, 0.f, 0.5f}) mesh.Box({0, 0.18f, z}, {0.94f, 0.14f, 0.26f});
    // A chevron shows where the boats come out.
    for (const auto& [color, width, lift] :
         {std::tuple(Palette::c_Ink, 0.19f, 0.01f), std::tuple(c_White, 0.11f, 0.02f)}) {
        mesh.SetColor(color);
        for (const float side : {-1.f, 1.f})
            Stroke(mesh, {{side * 0.23f, 0.42f}, {0, 0.67f}}, width, c_RidgeHeight + lift);
    }
    // The ring takes the white that the chevron's last pass left set. The skirt goes down to 0.4,
    // below the roof's 0.42 at this distance from the ridge, so the sign shows no gap at its
    // sides.
    mesh.Lathe(c_BoathouseSign,
               {{c_SignRadius, -0.2f},
                {c_SignRadius, 0},
                {c_SignRadius - 0.05f, 0},
                {c_SignRadius - 0.05f, 0, Palette::c_Ink},
                {0, 0, Palette::c_Ink}},
               18);
    Waterline(mesh.SetSlot(2), RoundedOutline({0.94f, 1.82f}, 0.1f, 2));
    return mesh.Build();
}

// Gives off all its particles at once, and again whenever its object is enabled. The callers set
// the looks, the speeds and the lifetimes.
ParticleSystem& AddBurst(SceneObject& root, std::string name, int count) {
    ParticleSystem& burst = AddPoint(root, std::move(name), c_Up * 0.4f).Add<ParticleSystem>();
    burst.m_PlaysOnEnable = true;
    burst.m_Duration = 0.05f;
    burst.m_Burst = count;
    burst.m_Box = Vec3(0.6f);
    return burst;
}

}  // namespace

void AddRock(SceneObject& parent, Int2 cell) {
    static MeshCache s_Rocks(RockMesh);
    // The cell alone decides, so a board looks the same each time. Cell (3, 2) gives 3 + 4 + 3 =
    // 10, so kind 1, and a turn of 503 % 360 = 143 degrees. Coordinates must not be negative, as %
    // would keep the sign.
    const int kind = (cell.x + 2 * cell.y + cell.x * cell.y / 2) % c_RockKinds;
    SceneObject& rock =
        AddPart(parent, "Rock", s_Rocks(kind), {Matt(), Decal(), Outlined()}, Vec3(cell.x, 0, cell.y)).Object();
    rock.SetLocalRotation(Euler(0, (cell.x * 67 + cell.y * 151) % 360, 0));
}

PaintSlots AddCrate(SceneObject& root) {
    static const MeshPtr s_Crate = CrateMesh();
    MeshRenderer& crate = AddPart(root, "Crate", s_Crate, {Outlined(), Matt(), Matt(), Decal()});
    // Slot 0 is the body, slot 1 the lid and bands. The rope-coloured cross in slot 2 keeps its
    // own colour.
    return {.primary = {{&crate, 0}}, .secondary = {{&crate, 1}}};
}

void AddCrateBurst(SceneObject& root) {
    ParticleSystem& splinters = AddBurst(root, "Splinters", 14);
    splinters.m_Spread = 55;
    // With the burst's 0.05 the last splinter is gone after 0.95, within c_CrateBurstSeconds.
    // Raise that constant along with these.
    splinters.m_Lifetime = {0.6f, 0.9f};
    splinters.m_StartSpeed = {4, 7.5f};
    splinters.m_StartSize = {0.25f, 0.5f};
    splinters.m_Spin = {300, 800};
    splinters.m_Gravity = c_Up * -18.f;
    splinters.m_Palette = {c_Rope, c_Wood, c_DarkWood};
    splinters.m_Facing = ParticleSystem::Facing::Tumble;
    splinters.m_Stretch = {1, 0.15f, 0.3f};
    splinters.m_Mesh = Primitives::Cube();
    splinters.m_Material = Matt();

    ParticleSystem& smoke = AddBurst(root, "Smoke", 10);
    smoke.m_Spread = 90;
    smoke.m_Lifetime = {0.3f, 0.55f};
    smoke.m_StartSpeed = {2, 4};
    smoke.m_StartSize = {0.45f, 0.8f};
    smoke.m_Drag = 6;
    smoke.m_SizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0.2f}};
    smoke.m_Palette = {c_White, c_White, c_Gold.Lighter(0.5f)};
}

KeyBuoy AddKeyBuoy(SceneObject& root) {
    static const MeshPtr s_Buoy = BuoyMesh();
    static const MeshPtr s_Rocket = RocketMesh();
    MeshRenderer& buoy = AddPart(root, "Buoy", s_Buoy, {Outlined(), Decal()});
    KeyBuoy key{.model = &buoy.Object(), .paint = {.primary = {{&buoy}}}};
    for (const float side : {-1.f, 1.f}) {
        SceneObject& mount = AddPoint(*key.model, "Rocket", {side * 0.17f, 0.25f, -0.29f});
        MeshRenderer& rocket = AddPart(mount, "Model", s_Rocket, {Outlined(), Outlined()});
        // The right-hand turn applies first: the rocket rolls 45 degrees about its own axis, then
        // tips forward until its nose points 18 degrees above level.
        rocket.Object().SetLocalRotation(Euler(72, 0, 0) * Euler(0, 45, 0));
        rocket.Object().SetLocalScale(0.62f);
        // The mount is handed out and not the model, so that the game can move a rocket without
        // undoing its tilt and scale.
        key.rockets.emplace_back(&mount);
        key.paint.primary.push_back({&rocket});
    }
    return key;
}

PaintSlots AddDart(SceneObject& root) {
    static const MeshPtr s_Rocket = RocketMesh();
    // At a scale of 0.8, and with its origin at the tail, the rocket reaches from -0.4 to 0.4
    // along z. The trail sits on the same object, and so starts at the tail.
    MeshRenderer& rocket = AddPart(root, "Rocket", s_Rocket, {Outlined(), Outlined()}, c_Forward * -0.4f);
    rocket.Object().SetLocalRotation(Euler(90, 0, 0));
    rocket.Object().SetLocalScale(0.8f);

    ParticleSystem& trail = rocket.Object().Add<ParticleSystem>();
    trail.m_PlaysOnEnable = true;
    trail.m_Loops = true;
    trail.m_StartDelay = 0.03f;
    trail.m_RateOverDistance = 6;
    trail.m_Lifetime = {0.2f, 0.35f};
    trail.m_StartSpeed = {0.3f};
    trail.m_StartSize = {0.2f, 0.35f};
    trail.m_SizeOverLife = {{0, 1}, {1, 0.2f}};
    trail.m_Palette = {c_White, c_White, c_Gold};
    return {.primary = {{&rocket}}};
}

Boathouse AddBoathouse(SceneObject& root) {
    static const MeshPtr s_Boathouse = BoathouseMesh();
    AddPart(root, "Boathouse", s_Boathouse, {Outlined(), Matt(), Decal()});
    return {&AddPoint(root, "Label place", c_BoathouseSign + c_Up * 0.03f),
            &AddPoint(root, "Boat start", c_Forward * 1.f)};
}

}  // namespace Models
