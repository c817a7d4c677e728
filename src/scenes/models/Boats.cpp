/*
 * Builds the boats that float on the board, with their wake, their foam, the cover that hides a
 * boat and the bubbles of a sinking one. A boat is a chain of frames, waves then tilt then model,
 * so that each movement has an object of its own. Foam and wake hang on the root instead, where
 * rocking and tilting leave them flat on the water. The cover hangs on the tilt next to the model,
 * so either can be shown while both move alike. Three small components react to the object's state
 * at run time.
 */
#include "scenes/models/Boats.h"

#include <cmath>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/WaveFollower.h"
#include "scenes/models/Hull.h"
#include "scenes/models/MeshCache.h"

namespace Models {

namespace {

constexpr Color c_Canvas = Color::Hex(0xC9B48A);
constexpr float c_BubbleLift = 0.15f;
constexpr float c_CoverHeight = 0.5f;

/// Foam belongs to the surface, so it goes as soon as its boat keels over to sink.
class FoamRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    void AddTo(DrawList& list) const override {
        // The limit is a lean of about 1.8 degrees. The foam's object is a child of the root, so
        // only a lean of the root itself counts, not the tilt of a bump.
        if (Object().Up().y > 0.9995f) MeshRenderer::AddTo(list);
    }
};

/// Keeps lettering the right way up, whichever way its boat was put on the board.
class Upright : public Component {
public:
    // Sets the world rotation once. Afterwards the lettering moves with its boat again.
    void OnStart() override { Object().SetRotation(c_NoRotation); }
};

/// Plays the particles on its object when that goes under water.
class PlayOnSinking : public Component {
public:
    void OnFrame() override {
        // The object starts c_BubbleLift above the root, so this waits until the boat has sunk by
        // nearly that much. The lift is then added back before playing, so that the bubbles start
        // from the higher place. Destroying the component makes it happen once.
        if (Object().Position().y > c_DecalLift) return;
        Object().SetPosition(Object().Position() + c_Up * c_BubbleLift);
        Object().Get<ParticleSystem>()->Play();
        DestroyComponent();
    }
};

MeshPtr HullMesh(int length) {
    MeshBuilder mesh;
    Hull(length).Build(mesh, length);
    return mesh.Build();
}

MeshPtr FoamMesh(int length) {
    MeshBuilder mesh;
    Waterline(mesh, Outset(Hull(length).Rim(), -0.035f));
    return mesh.Build();
}

MeshPtr ClothMesh(int length) {
    const Hull hull(length);
    // Half the hull's width at z, read off the right side, which is the first half of the rim; a
    // rim point's y is a z here. At 0.08 from the stern the point lies a fifth of the way between
    // those at 0.05 and 0.2. Clamp01 holds the end widths beyond both ends.
    const auto halfWidthAt = [rim = hull.Rim()](float z) {
        std::size_t i = 1;
        while (i + 1 < rim.size() / 2 && rim[i].y < z) ++i;
        return Lerp(rim[i - 1].x, rim[i].x, Clamp01((z - rim[i - 1].y) / (rim[i].y - rim[i - 1].y)));
    };
    // An arched section of seven points from one gunwale to the other. `slack` makes it wider and
    // higher, which lays the lashings just over the cloth.
    const auto arch = [&](float z, float height, float slack = 0) {
        const float w = halfWidthAt(z) + slack;
        std::vector<Vec3> points;
        for (const Vec2 p :
             {Vec2(-1, -0.2f), {-1, 0.55f}, {-0.62f, 0.92f}, {0, 1}, {0.62f, 0.92f}, {1, 0.55f}, {1, -0.2f}}) {
            points.emplace_back(p.x * w, p.y * (height + slack), z);
        }
        return points;
    };

    // The cloth sags between its ribs, and is lashed down over some of them.
    MeshBuilder mesh;
    // Seven copies of a single point close the cloth's end, as each row of a loft needs the same
    // number of points. The last row does this at the bow.
    std::vector<MeshBuilder::Row> rows{{std::vector<Vec3>(7, {0, -0.1f, hull.stern}), c_Canvas.Darker(0.2f)},
                                       {arch(hull.stern, 0.3f), c_Canvas.Darker(0.12f)},
                                       {arch(hull.stern + 0.08f, 0.44f)}};
    // The number is odd, so the first and the last rib have the full height, and the lashings at
    // c_CoverHeight fit there. Length 2 gives 3 ribs. Length 1 would divide by zero below.
    const int ribs = 2 * length - 1;
    for (int i = 0; i < ribs; ++i) {
        const float z = Lerp(hull.stern + 0.24f, hull.bow - 0.76f, i / (ribs - 1.f));
        rows.push_back({arch(z, c_CoverHeight - (i % 2) * 0.05f), c_Canvas.Darker(i % 2 * 0.07f)});
    }
    rows.push_back({arch(hull.bow - 0.38f, 0.44f)});
    rows.push_back({arch(hull.bow - 0.16f, 0.42f)});
    rows.push_back({arch(hull.bow, 0.33f), c_Canvas.Darker(0.1f)});
    rows.push_back({std::vector<Vec3>(7, {0, -0.1f, hull.bow}), c_Canvas.Darker(0.2f)});
    mesh.SetColor(c_Canvas).Loft(rows).SetSlot(1).SetColor(c_DarkWood);
    for (const float z : {hull.stern + 0.24f, hull.bow - 0.76f}) {
        mesh.Loft({{arch(z - 0.03f, c_CoverHeight, 0.012f)}, {arch(z + 0.03f, c_CoverHeight, 0.012f)}}, false);
    }

    Mesh cloth = mesh.Take();
    Mesh::BlendShape& folded = cloth.blendShapes.emplace_back();
    // The offsets go in the order of the vertices, one for each. Folding pulls a vertex back to
    // 0.25 / length of its distance from the stern: at length 2 the bow goes from 1.92 to 0.24,
    // and longer covers end up in a bundle of about the same size. The sine crumples the height by
    // up to 15 percent.
    for (const Mesh::Vertex& vertex : cloth.vertices) {
        const Vec3 p = vertex.position;
        const float fromStern = p.z - hull.stern;
        folded.positionOffsets.emplace_back(0, p.y * 0.15f * std::sin(fromStern * 7),
                                            -fromStern * (1 - 0.25f / length));
    }
    return std::make_shared<const Mesh>(std::move(cloth));
}

MeshPtr QuestionMarkMesh() {
    const std::vector<Vec2> hook{{-0.14f, 0.13f}, {-0.11f, 0.22f}, {-0.04f, 0.27f}, {0.05f, 0.27f}, {0.12f, 0.22f},
                                 {0.14f, 0.14f},  {0.1f, 0.06f},   {0.02f, 0.01f},  {0, -0.06f}};
    MeshBuilder mesh;
    // The wide ink pass lies under the narrow white one, which leaves a dark border of about 0.04.
    for (const auto& [color, width, y] :
         {std::tuple(Palette::c_Ink, 0.19f, 0.02f), std::tuple(c_White, 0.105f, 0.03f)}) {
        Stroke(mesh.SetColor(color), hook, width, y);
        mesh.Lathe({0, y, -0.26f}, {{width / 2 + 0.015f, 0}, {0, 0}}, 10);
    }
    return mesh.Build();
}

/// Flat spots of foam.
ParticleSystem& AddFroth(SceneObject& object) {
    static const MaterialPtr s_Foam =
        MakeMaterial({.blending = Blending::Alpha, .gloss = 0, .texture = Primitives::Dot(), .drawOrder = -1});
    ParticleSystem& froth = object.Add<ParticleSystem>();
    froth.m_StartSpeed = {0};
    froth.m_StartSize = {0.25f, 0.6f};
    froth.m_StartColor = c_White.WithAlpha(0.7f);
    froth.m_FadeOut = 0.8f;
    froth.m_Facing = ParticleSystem::Facing::Up;
    froth.m_Material = s_Foam;
    return froth;
}

void AddWake(SceneObject& root, const Hull& hull) {
    ParticleSystem& wake = AddFroth(AddPoint(root, "Wake", {0, 2 * c_DecalLift, hull.stern + 0.2f}));
    wake.m_PlaysOnEnable = true;
    wake.m_Loops = true;
    wake.m_StartDelay = 0.1f;  // Being put in its place leaves no trail.
    wake.m_Duration = 3600;
    // Foam comes with distance covered, so a boat at rest leaves none.
    wake.m_RateOverDistance = 7;
    wake.m_MaxParticles = 120;
    wake.m_Box = {0.7f, 0, 0.2f};
    wake.m_Lifetime = {0.35f, 0.7f};
    wake.m_SizeOverLife = {{0, 0.7f}, {0.3f, 1}, {1, 0.4f}};
}

/// The tilt's pivot lies this far ahead of the stern, so that a boat under way lifts its bow and doesn't ship water.
Vec3 PivotOf(const Hull& hull) { return {0, 0, hull.stern + 0.6f}; }

}  // namespace

Boat AddBoat(SceneObject& root, int length) {
    static MeshCache s_Hulls(HullMesh);
    static MeshCache s_Foam(FoamMesh);
    const Hull hull(length);

    Boat boat;
    boat.tiltStrength = 3.2f / length;  // Enough that a blocked tap bumps the boat visibly.
    boat.waves = &root.AddChild("Waves");
    boat.waves->Add<WaveFollower>();
    boat.tilt = &AddPoint(*boat.waves, "Tilt", PivotOf(hull));
    // The two offsets cancel while the tilt is at rest, which puts the model's origin back on the
    // root's. AddCover repeats the second one to lie exactly over the hull.
    boat.model = &AddPoint(*boat.tilt, "Model", -PivotOf(hull));
    boat.paint.primary = {{&boat.model->Add<MeshRenderer>(s_Hulls(length), std::vector{Outlined(), Matt()})}};
    boat.arrow = &hull.AddArrow(*boat.model);
    // Needs boat.model, under which the seats go, so it must come after the line that sets it.
    hull.AddSeats(boat, length);

    root.AddChild("Foam").Add<FoamRenderer>(s_Foam(length), Decal());
    AddWake(root, hull);
    return boat;
}

void AddSinkingBubbles(SceneObject& root, int length) {
    ParticleSystem& bubbles = AddFroth(AddPoint(root, "Bubbles", c_Up * c_BubbleLift));
    bubbles.m_Duration = 0.05f;
    // Grows with the area, so that long and short boats bubble equally densely.
    bubbles.m_Burst = 14 * length;
    bubbles.m_Box = {0.95f, 0, length * 0.95f};
    bubbles.m_Lifetime = {0.5f, 1.8f};
    bubbles.m_SizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0.3f}};
    bubbles.Object().Add<PlayOnSinking>();
}

Cover AddCover(const Boat& boat, int length) {
    static MeshCache s_Cloths(ClothMesh);
    static const MeshPtr s_QuestionMark = QuestionMarkMesh();
    const Hull hull(length);

    MeshRenderer& cloth = AddPart(*boat.tilt, "Cover", s_Cloths(length), {Outlined(), Matt()}, -PivotOf(hull));
    SceneObject& sign = cloth.Object().AddChild("Sign");
    hull.AddArrow(sign, 0.48f);
    // Only the question mark is kept upright. The arrow beside it has to go on pointing where the
    // boat heads.
    AddPart(sign, "Question mark", s_QuestionMark, {Matt()}, {0, c_CoverHeight, -0.24f}).Object().Add<Upright>();
    return {&cloth.Object(), &cloth, &sign};
}

}  // namespace Models
