/*
 * Supplies the materials, the small scene helpers and the scenery shapes that models are put
 * together from. The shape functions append to a MeshBuilder that the caller owns and leave its
 * slot as they find it, so several shapes can go into one mesh before it is built. Motion goes
 * through AddLoop, which gives an object an Animator with one repeating state; Circle and
 * AddFlyingShadow only supply poses for it.
 */
#include "scenes/models/Kit.h"

#include <cmath>

#include "engine/base/Random.h"

namespace Models {

// The four getters make their material on the first call and return that same one afterwards, so
// models share it.
const MaterialPtr& Matt() {
    static const MaterialPtr s_Material = MakeMaterial({.gloss = 0});
    return s_Material;
}

const MaterialPtr& Glossy() {
    static const MaterialPtr s_Material = MakeMaterial({.gloss = 0.4f});
    return s_Material;
}

const MaterialPtr& Outlined() {
    static const MaterialPtr s_Material = MakeMaterial({.gloss = 0.1f, .isOutlined = true});
    return s_Material;
}

const MaterialPtr& Decal() {
    static const MaterialPtr s_Material = MakeMaterial({.blending = Blending::Alpha, .gloss = 0, .drawOrder = -2});
    return s_Material;
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials,
                      Vec3 position) {
    return AddPoint(parent, std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(materials));
}

SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(position);
    return point;
}

void AddLoop(SceneObject& object, float seconds, std::function<void(SceneObject&, float)> pose) {
    Animator& animator = object.Add<Animator>();
    animator.m_DefaultState = "Loop";
    // The state outlives this call, so it keeps its own copy of the pose and a Ref to the object.
    animator.m_States["Loop"] = {
        .pose = [target = Ref<SceneObject>(&object), pose](float progress) { pose(*target, progress); },
        .length = seconds,
        .loops = true};
}

void AddFlyingShadow(SceneObject& root, Vec2 size) {
    static const MeshPtr s_Shadow = [] {
        MeshBuilder mesh;
        Blot(mesh, EllipseOutline(Vec2(0.3f)), c_WaterShade.WithAlpha(0.35f), 0.25f);
        return mesh.Build();
    }();
    SceneObject& object = AddPart(root, "Shadow", s_Shadow, {Decal()}).Object();
    object.SetLocalScale({size.x, 1, size.y});
    // The progress is unused: the loop is there to run the pose again and again. World position
    // and heading are taken with the height struck out, so a flyer at (2, 5, 3) has its shadow at
    // (2, 0, 3), and its pitch does not tilt the shadow.
    AddLoop(object, 1, [](SceneObject& shadow, float) {
        const SceneObject& flyer = *shadow.Parent();
        shadow.SetPosition(flyer.Position() * Vec3(1, 0, 1));
        shadow.SetRotation(LookRotation(flyer.Forward() * Vec3(1, 0, 1)));
    });
}

float Swing(float progress, float cycles) { return std::sin(2 * c_Pi * progress * cycles); }

void Circle(SceneObject& object, Vec2 radii, float seconds, float headStart) {
    // The centre is read once, here, so place the object before calling Circle. A quarter turn
    // added to the sine gives the cosine. Without a head start the object begins at +radii.x from
    // the centre and faces +z, along the path's tangent.
    AddLoop(object, seconds, [=, centre = object.LocalPosition()](SceneObject& traveller, float t) {
        const float sine = Swing(t + headStart);
        const float cosine = Swing(t + headStart + 0.25f);
        traveller.SetLocalPosition(centre + Vec3(radii.x * cosine, 0, radii.y * sine));
        traveller.SetLocalRotation(LookRotation({-radii.x * sine, 0, radii.y * cosine}));
    });
}

// The outer ring has the same colour with no opacity, so only the opacity changes across the soft
// rim.
void Blot(MeshBuilder& mesh, const Outline& outline, Color color, float softness, float y) {
    mesh.Solid(outline, {{softness, y, color.WithAlpha(0)}, {0, y, color}});
}

void Waterline(MeshBuilder& mesh, const Outline& outline) {
    mesh.Sweep(outline, {{0.26f, c_DecalLift, c_WaterShade.WithAlpha(0)},
                         {0.095f, c_DecalLift, c_WaterShade.WithAlpha(0.3f)},
                         {0.065f, c_DecalLift, c_White.WithAlpha(0.75f)},
                         {0.03f, c_DecalLift, Palette::c_Ink},
                         {-0.08f, c_DecalLift, Palette::c_Ink}});
}

void Shallows(MeshBuilder& mesh, const Outline& shore) {
    mesh.Sweep(shore, {{0.65f, c_DecalLift, Palette::c_Cyan.WithAlpha(0)},
                       {0.14f, c_DecalLift, Palette::c_Cyan.WithAlpha(0.55f)},
                       {0.1f, c_DecalLift, c_White},
                       {-0.02f, c_DecalLift, c_White}});
}

// Needs at least two points, and the neighbours of each must differ, since a zero direction cannot
// be normalised.
void Stroke(MeshBuilder& mesh, const std::vector<Vec2>& points, float width, float y) {
    MeshBuilder::Row right, left;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point comes from its two neighbours, which evens out the bends. At
        // either end the point itself stands in for the missing neighbour.
        const Vec2 along = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
        const Vec3 side = Vec3(along.y, 0, -along.x) * width / 2.f;
        right.points.push_back(Vec3(points[i].x, y, points[i].y) + side);
        left.points.push_back(Vec3(points[i].x, y, points[i].y) - side);
    }
    mesh.Loft({right, left}, false);
    for (const Vec2 end : {points.front(), points.back()}) {
        mesh.Lathe({end.x, y, end.y}, {{width / 2, 0}, {0, 0}}, 8);
    }
}

Outline PebbleOutline(Vec2 radii, int seed, int points) {
    Random random(seed);
    const float first = random.Unit();
    const float second = random.Unit();
    Outline outline = EllipseOutline(radii, points);
    for (int i = 0; i < points; ++i) {
        const float turn = static_cast<float>(i) / points;
        // The waves make whole cycles, 3 and 5, so the rim meets itself without a step. Together
        // they move a point by at most 9 percent.
        outline[i] *= 1 + 0.06f * Swing(turn + first, 3) + 0.03f * Swing(turn + second, 5);
    }
    return outline;
}

void Boulder(MeshBuilder& mesh, Vec3 base, Vec3 size, int seed) {
    Random random(seed);
    const MeshBuilder::Profile profile{
        {1, -0.1f, c_Stone.Darker(0.38f)}, {1, 0.35f, c_Stone.Darker(0.12f)}, {0.62f, 0.85f, c_Stone.Lighter(0.25f)}};
    // Loft joins rows point by point, so the two closing rows also have 7 points, all in one spot.
    std::vector<MeshBuilder::Row> rows{{std::vector<Vec3>(7, c_Up * -0.2f), c_Stone}};
    for (const MeshBuilder::Step& step : profile) {
        rows.push_back({.color = step.color});
        for (const Vec2 point : EllipseOutline(Vec2(step.out / 2), 7)) {
            rows.back().points.push_back(Vec3(point.x, step.y, point.y) + random.InUnitSphere() * 0.09f);
        }
    }
    rows.push_back({std::vector<Vec3>(7, c_Up), c_Stone.Lighter(0.45f)});
    // The rows are in units of the boulder's size and the frame scales them: with a height of
    // 0.35, the bottom point at -0.2 lies 0.07 under the base.
    const Frame frame(mesh, base, Euler(0, random.Range(0.f, 360.f), 0), size);
    mesh.SetNormals(Normals::Flat).Loft(rows).SetNormals(Normals::Smooth);
}

void Sandbank(MeshBuilder& mesh, const Outline& outline) {
    mesh.Solid(
        outline,
        {{0.03f, -0.02f, c_WetSand.Darker(0.08f)}, {-0.06f, 0.07f, c_WetSand}, {-0.15f, c_SandbankHeight, c_Sand}});
}

void Palm(MeshBuilder& mesh, Vec3 base, float height, float heading) {
    const Frame tree(mesh, base, Euler(0, heading, 0), Vec3(height));
    const Vec3 crown(0, 1, 0.26f);
    std::vector<MeshBuilder::Row> trunk;
    for (const float t : {0.f, 0.33f, 0.66f, 1.f}) {
        trunk.push_back({.color = c_DarkWood.Mixed(c_Wood, 0.7f - 0.6f * t)});
        for (const Vec2 point : EllipseOutline(Vec2(Lerp(0.07f, 0.04f, t)), 5)) {
            // The lean grows with the square of the height: 0.065 halfway up and 0.26 at the top,
            // which is where the crown sits.
            trunk.back().points.emplace_back(point.x, t, point.y + crown.z * t * t);
        }
    }
    mesh.Loft(trunk);

    constexpr int fronds = 7;
    for (int i = 0; i < fronds; ++i) {
        const Frame frond(mesh, crown, Euler(i % 2 ? 8 : -8, 360.f * i / fronds, 0));
        const Color green = i % 2 ? c_Leaf.Darker(0.14f) : c_Leaf;
        // A cross-section of a leaf, its edges lower than its midrib. A half width of 0 brings the
        // three points together, which closes the base and the tip.
        const auto rib = [](float z, float y, float halfWidth) {
            const float droop = y - halfWidth * 0.55f;
            return std::vector<Vec3>{{-halfWidth, droop, z}, {0, y, z}, {halfWidth, droop, z}};
        };
        mesh.SetNormals(Normals::Flat)
            .Loft({{rib(0, 0, 0), green.Darker(0.25f)},
                   {rib(0.2f, 0.11f, 0.11f), green},
                   {rib(0.42f, 0.08f, 0.11f), green.Mixed(Palette::c_LightGreen, 0.25f)},
                   {rib(0.64f, -0.1f, 0), green.Mixed(Palette::c_LightGreen, 0.5f)}},
                  false)
            .SetNormals(Normals::Smooth);
    }
}

void Bush(MeshBuilder& mesh, Vec3 base, float size) {
    const Frame frame(mesh, base, c_NoRotation, Vec3(size));
    const Color top = c_Leaf.Mixed(Palette::c_LightGreen, 0.35f);
    // Here x, y and z place a clump, and w is its radius.
    for (const Vec4 clump : {Vec4(0, 0, 0.1f, 0.5f), Vec4(-0.42f, 0, -0.1f, 0.34f), Vec4(0.42f, 0, -0.08f, 0.37f)}) {
        const float r = clump.w;
        mesh.Lathe(clump, {{r, 0, c_Leaf.Darker(0.3f)}, {r * 0.85f, r, c_Leaf}, {0, r * 1.55f, top}}, 7);
    }
}

}  // namespace Models
