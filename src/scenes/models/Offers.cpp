/*
 * Builds the fisher on his sandbank and the ferry's pontoon, and returns Refs to the parts that
 * callers animate, hide or hang things on. Each mesh is built on the first call and shared by
 * later ones. Where a mesh has two slots, the material list given to AddPart follows their order.
 * The fisher's tackle has no fixed pose: both states of his Animator place it through
 * Tackle::Pose.
 */
#include "scenes/models/Offers.h"

#include <algorithm>

#include "scenes/models/Kit.h"

namespace Models {

namespace {

constexpr Vec3 c_ButtonPlace{0, 0.3f, -1.35f};
constexpr Vec3 c_FisherSeat{0.05f, c_SandbankHeight, -0.1f};
constexpr Vec3 c_Hands{0.28f, 0.5f, -0.12f};
constexpr Vec3 c_RodTip{1.35f, 0.85f, 0.1f};      // From the hands.
constexpr Vec3 c_FloatRest{1.75f, 0.03f, -0.1f};  // From the seat.

MeshPtr SandbankMesh() {
    const Outline shore = PebbleOutline({1.55f, 1.05f}, 8, 28);
    MeshBuilder mesh;
    {
        // The frame shifts only the bank and its foam; the palm and the boulder, added after it
        // ends, are placed in the model's own coordinates.
        const Frame bank(mesh, {-0.45f, 0, -0.25f});
        Sandbank(mesh, shore);
        Shallows(mesh.SetSlot(1), shore);
    }
    Palm(mesh.SetSlot(0), {-1.25f, c_SandbankHeight, -0.25f}, 1.25f, 60);
    Boulder(mesh, {-1.65f, 0.05f, -0.55f}, {0.45f, 0.35f, 0.4f}, 2);
    return mesh.Build();
}

MeshPtr FisherMesh() {
    constexpr Color skin = Color::Hex(0xF7C59B);
    MeshBuilder mesh;
    mesh.SetColor(c_Glass).Lathe(c_Zero, {{0.3f, 0}, {0.31f, 0.25f}, {0.24f, 0.5f}, {0.1f, 0.62f}}, 12);
    mesh.SetColor(skin).Sphere({0, 0.78f, 0}, Vec3(0.27f)).Sphere(c_Hands, Vec3(0.1f), 8);
    {
        const Frame hat(mesh, {0, 0.92f, 0.08f}, Euler(38, 0, 8));
        mesh.SetColor(c_Gold).Lathe(
            c_Zero, {{0.2f, -0.03f}, {0.42f, -0.03f}, {0.4f, 0.02f}, {0.24f, 0.06f}, {0.21f, 0.2f}, {0, 0.26f}}, 14);
    }
    mesh.SetColor(c_Coral).Lathe(
        {-0.55f, 0, -0.25f}, {{0.14f, 0}, {0.19f, 0.28f}, {0.15f, 0.28f}, {0.15f, 0.25f, c_Glass}, {0, 0.25f, c_Glass}},
        10);
    mesh.SetSlot(1).SetColor(Palette::c_Ink);
    for (const float turn : {135.f, 178.f})
        mesh.Sphere(Vec3(0, 0.78f, 0) + Euler(-18, turn, 0) * c_Forward * 0.25f, Vec3(0.04f), 6);
    return mesh.Build();
}

MeshPtr FishMesh() {
    MeshBuilder mesh;
    // The body and tail hang below the origin, so the fish swings about the float, its parent.
    mesh.SetColor(c_Gold).Sphere({0, -0.35f, 0}, {0.19f, 0.32f, 0.13f}, 10);
    return mesh.SetColor(Palette::c_Orange).Cylinder({0, -0.85f, 0}, {0, -0.55f, 0}, 0.19f, 0.02f, 6).Build();
}

/// The moving pieces of the fisher's tackle.
struct Tackle {
    Ref<SceneObject> rod, line, bobber, fish;

    /// `pull` is 0 with the float in the water and 1 with the catch held high.
    void Pose(float pull, float nibble) const {
        // The rod turns first, because its tip, and with it the line, is worked out from the new
        // rotation.
        rod->SetLocalRotation(Euler(0, 0, 38 * pull + 2 * nibble));
        const Vec3 tip = c_Hands + rod->LocalRotation() * c_RodTip;
        // The float's rest height is over the water, but positions here are from the seat, so the
        // sandbank's height comes off: 0.03 - 0.14 = -0.11. As the pull grows, the end moves to a
        // spot below and beside the rod's tip.
        const Vec3 end =
            Lerp(c_FloatRest + c_Up * (0.04f * nibble - c_SandbankHeight), tip + Vec3(0.3f, -0.45f, -0.2f), pull);
        bobber->SetLocalPosition(end);
        line->SetLocalPosition(tip);
        // The line's mesh is one unit long along forward, so its z scale is its length. At rest it
        // hangs almost straight down, so the sideways axis serves as the up hint; c_Up would be
        // nearly parallel to it.
        line->SetLocalRotation(LookRotation(end - tip, c_Right));
        line->SetLocalScale({1, 1, glm::distance(tip, end)});
        fish->SetActive(pull > 0.05f);
        fish->SetLocalRotation(Euler(45, 0, 25 * nibble));
    }
};

constexpr Vec3 c_FerryBerth{0, 0, -0.05f};
// Used for both the sign's mesh and the label's place, so that they move together.
constexpr Vec3 c_LockedSign{0.05f, 0.36f, -0.85f};

MeshPtr PontoonMesh() {
    const Outline edge = RoundedOutline({3.2f, 1.7f}, 0.35f);
    MeshBuilder mesh;
    const Frame frame(mesh, {0, 0, -0.15f});
    mesh.Solid(edge, {{0, -0.05f, c_DarkWood.Darker(0.2f)}, {0, 0.12f, c_DarkWood}, {-0.03f, 0.16f, c_DarkWood}});
    constexpr int planks = 9;
    for (int i = 0; i < planks; ++i) {
        const float length = i == 0 || i == planks - 1 ? 1.25f : 1.54f;
        // Half of nine planks rounds down to 4, so they run from -1.34 to 1.34 with the fifth at
        // 0.
        mesh.SetColor(c_Wood.Mixed(c_Rope, i % 2 * 0.14f))
            .Box({(i - planks / 2) * 0.335f, 0.16f, 0}, {0.31f, 0.05f, length});
    }
    Waterline(mesh.SetSlot(1), edge);
    return mesh.Build();
}

MeshPtr PadlockMesh() {
    MeshBuilder mesh;
    mesh.SetColor(c_Slate).RoundedBox(c_LockedSign - c_Up * 0.12f, {2.3f, 0.2f, 0.95f}, 0.1f);

    const Frame padlock(mesh, {0, 0.3f, -0.2f}, Euler(50, 0, 0));
    mesh.SetColor(c_Gold).RoundedBox({0, 0.28f, 0}, {0.72f, 0.56f, 0.26f}, 0.1f);
    mesh.SetSlot(1)
        .SetColor(Palette::c_Ink)
        .Sphere({0, 0.33f, -0.12f}, {0.08f, 0.08f, 0.03f}, 8)
        .Box({0, 0.22f, -0.13f}, {0.06f, 0.18f, 0.02f});
    std::vector<MeshBuilder::Row> shackle;
    // The first and last rows repeat the angles 0 and 180 at a height of 0.5, against 0.68 for the
    // arc. That makes straight legs whose ends are hidden in the body, which reaches 0.56.
    for (int step = -1; step <= 7; ++step) {
        const Quat bend = Euler(0, 0, 30.f * std::clamp(step, 0, 6));
        shackle.emplace_back();
        for (const Vec2 point : EllipseOutline(Vec2(0.065f), 6)) {
            shackle.back().points.push_back(c_Up * (step < 0 || step > 6 ? 0.5f : 0.68f) +
                                            bend * Vec3(0.21f + point.x, 0, point.y));
        }
    }
    return mesh.SetSlot(0).SetColor(Palette::c_Colorless).Loft(shackle).Build();
}

}  // namespace

Fisher AddFisher(SceneObject& root) {
    static const MeshPtr s_Sandbank = SandbankMesh();
    static const MeshPtr s_Fisher = FisherMesh();
    static const MeshPtr s_Fish = FishMesh();
    static const MeshPtr s_Rod =
        MeshBuilder().SetColor(c_DarkWood).Cylinder(c_RodTip * -0.15f, c_RodTip, 0.05f, 0.025f, 6).Build();
    static const MeshPtr s_Line = MeshBuilder().Cylinder(c_Zero, c_Forward, 0.015f, 0.015f, 4).Build();
    static const MeshPtr s_Bobber = MeshBuilder().SetColor(c_Coral).Sphere(c_Zero, Vec3(0.1f), 8).Build();

    AddPart(root, "Sandbank", s_Sandbank, {Matt(), Decal()});
    SceneObject& model = AddPart(root, "Fisher", s_Fisher, {Outlined(), Matt()}, c_FisherSeat).Object();
    Tackle tackle{.rod = &AddPart(model, "Rod", s_Rod, {Matt()}, c_Hands).Object(),
                  .line = &AddPart(model, "Line", s_Line, {Matt()}).Object(),
                  .bobber = &AddPart(model, "Float", s_Bobber, {Glossy()}).Object()};
    // The poses below copy the tackle, so its four Refs must all be set before them.
    tackle.fish = &AddPart(*tackle.bobber, "Fish", s_Fish, {Outlined()}).Object();

    Animator& animator = model.Add<Animator>();
    animator.m_DefaultState = "Idle";
    animator.m_States["Idle"] = {
        .pose = [tackle](float t) { tackle.Pose(0, Swing(t)); }, .length = 2.4f, .loops = true};
    // The catch rises in the first sixth, 0.3 seconds, and sinks in the last quarter, 0.45
    // seconds; between them SmoothStep has to hold at 1. Both ends give a pull and a nibble of 0,
    // which is where Idle begins, so the change back has no jump.
    animator.m_States["Fishing"] = {
        .pose = [tackle](float t) { tackle.Pose(SmoothStep(t * 6) * SmoothStep((1 - t) * 4), Swing(t, 7)); },
        .length = 1.8f,
        .next = "Idle"};
    return {&model, &animator, &AddPoint(root, "Coin source", c_FisherSeat + c_FloatRest),
            &AddPoint(root, "Button place", c_ButtonPlace)};
}

FerryStation AddFerryStation(SceneObject& root) {
    static const MeshPtr s_Pontoon = PontoonMesh();
    static const MeshPtr s_Padlock = PadlockMesh();

    AddPart(root, "Pontoon", s_Pontoon, {Matt(), Decal()});
    SceneObject& berth = AddPoint(root, "Berth", c_FerryBerth);
    // The berth carries the turn and the scale, so a ferry parented to it needs neither.
    berth.SetLocalRotation(Euler(0, -90, 0));
    berth.SetLocalScale(0.82f);
    SceneObject& locked = AddPart(root, "Locked", s_Padlock, {Outlined(), Matt()}).Object();
    return {&berth, &AddPoint(root, "Spawn", {6, 1, -7}), &locked, &AddPoint(locked, "Label place", c_LockedSign),
            &AddPoint(root, "Button place", c_ButtonPlace)};
}

}  // namespace Models
