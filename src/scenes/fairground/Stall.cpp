/*
 * Builds the booth as one mesh and lays plain box colliders over it for the balls. StallMesh calls
 * a painter for each part, all measuring from the same few constants, so that edges meet when one
 * of them changes. AddStall makes the mesh once and shares it, but adds the colliders anew for
 * each stall. The colliders follow those constants, not the mesh, so a change of shape in a
 * painter has to be carried over to AddSurfaces by hand.
 */
#include "scenes/fairground/Stall.h"

#include "engine/physics/Collider.h"
#include "scenes/fairground/Ornaments.h"
#include "scenes/fairground/StallLayout.h"
#include "scenes/models/Kit.h"

using namespace Models;

namespace Fairground {
namespace {

constexpr float c_PostRadius = 0.14f;
// The posts stand outside the opening, their inner sides flush with its edge: 2.75 + 0.14 = 2.89.
constexpr float c_PostX = c_HalfWidth + c_PostRadius;
constexpr float c_Front = -0.45f;
constexpr float c_Back = 1.2f;
// Shelf heights run from the top down, so the last is the lowest, 1.5.
constexpr float c_CounterHeight = c_ShelfHeights[std::size(c_ShelfHeights) - 1];
constexpr float c_AwningWidth = 2 * c_PostX + 0.7f;
constexpr Vec3 c_Eaves{0, 6.85f, -0.95f};
constexpr Vec3 c_Ridge{0, 7.45f, c_Back + 0.1f};
constexpr Color c_Curtain = Color::Hex(0x2C4F86);
constexpr Color c_Waves[] = {Color::Hex(0x6FDCEB), Color::Hex(0x45C0E8), Color::Hex(0x2EA0E0)};

// Even numbers are red, so an odd count of stripes has red at both ends.
Color Stripe(int number) { return number % 2 ? Palette::c_Paper : Palette::c_Red; }

void Curtain(MeshBuilder& mesh) {
    constexpr int folds = 13;
    constexpr float width = 2 * c_PostX / folds;
    for (int i = 0; i < folds; ++i) {
        const float left = i * width - c_PostX;
        const Color color = c_Curtain.Lighter(i % 2 ? 0 : 0.07f);
        const auto across = [&](float y, float shade) {
            return MeshBuilder::Row{{{left, y, c_Back}, {left + width, y, c_Back}}, color.Darker(shade)};
        };
        float foot = c_CounterHeight;
        // Three panels rise from 1.5 to 3.1, to 4.7 and to 7.4. Each starts plain at its foot and
        // darkens upwards, as if the shelf or roof above cast a shade on it.
        for (const float head : {c_ShelfHeights[1], c_ShelfHeights[0], c_Ridge.y - 0.05f}) {
            mesh.Loft({across(foot, 0), across(head, 0.5f)}, false);
            foot = head;
        }
    }
}

/// A board behind a row of painted waves.
void Shelf(MeshBuilder& mesh, float y, Color water) {
    constexpr int crests = 11;
    // Six points to a crest put one on each peak and each trough. With fewer, or a count that is
    // no multiple of six, the sharp peaks would be cut off unevenly.
    constexpr int points = crests * 6;
    mesh.SetColor(c_Wood.Darker(0.08f))
        .Box({0, y - 0.05f, (c_Front + c_Back) / 2}, {2 * c_PostX, 0.1f, c_Back - c_Front});
    const auto edge = [&](float lift, float swell, Color color) {
        MeshBuilder::Row row{.color = color};
        for (int i = 0; i <= points; ++i) {
            const float t = static_cast<float>(i) / points;
            // Eleven half swings touch zero at twelve places, both ends included. There the crest
            // is 1 and comes to a point; midway between them it falls to 0.
            const float crest = 1 - std::abs(Swing(t, crests / 2.f));
            row.points.emplace_back(Lerp(-c_PostX, c_PostX, t), y + lift + swell * crest, c_Front - 0.02f);
        }
        return row;
    };
    mesh.Loft({edge(-0.16f, 0, water.Darker(0.15f)), edge(0.04f, 0.17f, water)}, false);
    // The foam's lower edge repeats the water's upper edge, so no gap shows. It is 0.06 thick in
    // the troughs and 0.08 at the crests.
    mesh.Loft({edge(0.04f, 0.17f, c_White), edge(0.1f, 0.19f, c_White)}, false);
}

void Counter(MeshBuilder& mesh) {
    constexpr int planks = 11;
    constexpr float width = 2 * c_PostX / planks;
    constexpr float height = c_CounterHeight - 0.2f;
    for (int i = 0; i < planks; ++i) {
        const float x = (i + 0.5f) * width - c_PostX;
        mesh.SetColor(Stripe(i)).Box({x, height / 2, c_Front}, {width, height, 0.1f});
        // Only the red planks get a star. It lies 0.01 in front of the plank, whose face is at
        // half its depth of 0.1.
        if (i % 2 == 0) Star(mesh.SetColor(c_Gold), {x, height / 2 - 0.05f, c_Front - 0.06f}, 0.2f);
    }
    // The rail spans 1.22 to 1.38 and so hides both the planks' upper ends at 1.3 and the lower
    // edge of the waves on the lowest shelf, at 1.34.
    mesh.SetColor(c_Gold)
        .RoundedBox({0, height, c_Front - 0.1f}, {2 * c_PostX + 0.5f, 0.16f, 0.42f}, 0.07f)
        .SetColor(c_DarkWood)
        .RoundedBox({0, 0.06f, c_Front - 0.05f}, {2 * c_PostX + 0.4f, 0.2f, 0.3f}, 0.05f);
}

void Post(MeshBuilder& mesh, float x) {
    constexpr int bands = 17;
    constexpr float band = c_Eaves.y / bands;
    for (int i = 0; i < bands; ++i) {
        mesh.SetColor(i % 2 ? c_White : c_Gold)
            .Lathe({x, i * band, c_Front - 0.06f}, {{c_PostRadius, 0}, {c_PostRadius, band}}, 10);
    }
    // Also closes the side of the booth, from the front to the back wall.
    mesh.SetColor(c_Curtain.Darker(0.2f))
        .Box({x, c_Eaves.y / 2, (c_Front + c_Back) / 2}, {0.1f, c_Eaves.y, c_Back - c_Front});
}

void Awning(MeshBuilder& mesh) {
    constexpr int stripes = 11;
    constexpr float width = c_AwningWidth / stripes;
    constexpr float ridgeShare = 0.9f;
    const Vec3 shoulder = Lerp(c_Eaves, c_Ridge, 0.2f) + c_Up * 0.2f;
    const Vec3 hem = c_Eaves - c_Up * 0.25f;
    for (int i = 0; i < stripes; ++i) {
        const float middle = (i + 0.5f) * width - c_AwningWidth / 2;
        const auto across = [&](Vec3 line, float share) {
            // Both edges shrink by the same share, so neighbouring stripes still meet where the
            // roof narrows: the outer edge goes from 3.24 at the eaves to 2.92 at the ridge.
            return MeshBuilder::Row{
                {line + c_Right * ((middle - width / 2) * share), line + c_Right * ((middle + width / 2) * share)}};
        };
        mesh.SetColor(Stripe(i)).Loft(
            {across(hem, 1), across(c_Eaves, 1), across(shoulder, 0.98f), across(c_Ridge, ridgeShare)}, false);
        // Only the lower half shows, as a scallop. The upper half lies 0.01 behind the hanging
        // cloth and is 0.247 high, just under the cloth's drop of 0.25, so a wider stripe needs a
        // deeper hem.
        Roundel(mesh, hem + Vec3(middle, 0, 0.01f), {width / 2, width * 0.42f});
    }
}

/// A target between two stars, on the roof.
void Sign(MeshBuilder& mesh) {
    const Frame frame(mesh, c_Eaves + Vec3(0, 0.95f, 0.4f), Euler(10, 0, 0));
    for (const float side : {-1.f, 1.f}) {
        // The larger dark star lies 0.02 behind the gold one and shows as its outline.
        Star(mesh.SetColor(Palette::c_Ink), {side * 1.15f, -0.2f, 0.04f}, 0.56f);
        Star(mesh.SetColor(c_Gold), {side * 1.15f, -0.2f, 0.02f}, 0.46f);
    }
    float z = 0;
    for (const auto& [radius, color] :
         {std::pair{0.82f, Palette::c_Ink}, {0.77f, c_Gold}, {0.58f, Palette::c_Ink}, {0.54f, Palette::c_Blue}}) {
        // Each disc comes 0.01 nearer than the one before and leaves a ring of it in sight, so the
        // list must go from large to small. The last lies at z = -0.04, which the star and bulbs
        // below build on.
        Roundel(mesh.SetColor(color), c_Forward * (z -= 0.01f), Vec2(radius));
    }
    Star(mesh.SetColor(c_White), c_Forward * (z - 0.01f), 0.44f);
    // The bulbs sit in the middle of the gold ring, between 0.58 and 0.77, and keep the star's
    // white.
    for (const Vec2 bulb : EllipseOutline(Vec2(0.675f), 12)) mesh.Sphere({bulb, z}, Vec3(0.06f), 6);
}

MeshPtr StallMesh() {
    MeshBuilder mesh;
    Curtain(mesh);
    for (std::size_t i = 0; i < std::size(c_ShelfHeights); ++i) Shelf(mesh, c_ShelfHeights[i], c_Waves[i]);
    Counter(mesh);
    Awning(mesh);
    Sign(mesh);
    for (const float side : {-1.f, 1.f}) Post(mesh, side * c_PostX);

    // This frame shifts whatever is drawn after it, so the shadow comes last. It falls to the
    // right and back, the way the beach's sunlight travels.
    const Frame shadow(mesh, {0.7f, 0, 1.1f});
    Blot(mesh.SetSlot(1), RoundedOutline({2 * c_PostX + 1.6f, 3.6f}, 0.4f), c_LandShade.WithAlpha(0.22f), 0.3f);
    return mesh.Build();
}

/// A positive `slope` runs down towards the camera.
void AddSurface(SceneObject& stall, Vec3 centre, Vec3 size, float slope) {
    SceneObject& surface = AddPoint(stall, "Surface", centre);
    surface.SetLocalRotation(Euler(-slope, 0, 0));
    surface.Add<BoxCollider>().m_Size = size;
}

/// All of them slope and the wall is close behind the targets, so that every ball rolls out of the scene in the end.
void AddSurfaces(SceneObject& stall) {
    constexpr float width = 2 * c_PostX;
    // The wall's front is at z = 0.45, less than half a unit behind the targets.
    AddSurface(stall, {0, c_Eaves.y / 2, 0.85f}, {width, c_Eaves.y, 0.8f}, 0);
    for (const float y : c_ShelfHeights) AddSurface(stall, {0, y - 0.02f, 0.05f}, {width, 0.1f, 1}, 15);
    // Its top is at 1.3, level with the counter's, and its foot reaches 0.2 into the ground.
    AddSurface(stall, {0, c_CounterHeight / 2 - 0.2f, 0}, {width, c_CounterHeight, 1}, 0);
    // The roof climbs 0.6 over a depth of 2.25, which is about 15 degrees. The angle is written
    // out, so it must follow any change of eaves or ridge.
    AddSurface(stall, (c_Eaves + c_Ridge) / 2.f - c_Up * 0.1f, {c_AwningWidth, 0.5f, c_Ridge.z - c_Eaves.z}, 15);
    AddSurface(stall, {0, -0.5f, -1}, {60, 1, 10}, 2);
}

}  // namespace

void AddStall(SceneObject& root) {
    static const MeshPtr s_Stall = StallMesh();
    AddSurfaces(AddPart(root, "Stall", s_Stall, {Matt(), Decal()}).Object());
}

}  // namespace Fairground
