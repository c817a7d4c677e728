/*
 * Draws flat stars and ovals, and lines of pennants, into a mesh that the caller is building. Star
 * and Roundel fill an outline that a local frame stands upright, and leave the colour as it was.
 */
#include "scenes/fairground/Ornaments.h"

#include "scenes/models/Kit.h"

using namespace Models;

namespace Fairground {

void Star(MeshBuilder& mesh, Vec3 centre, float radius) {
    Outline outline = EllipseOutline(Vec2(radius), 10);
    // Drawing in every second of ten points leaves five tips and five notches.
    for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] *= 0.5f;
    const Frame frame(mesh, centre, Euler(0, 0, 90) * Euler(-90, 0, 0));
    mesh.Fill(outline, 0);
}

void Roundel(MeshBuilder& mesh, Vec3 centre, Vec2 radii) {
    const Frame frame(mesh, centre, Euler(-90, 0, 0));
    mesh.Fill(EllipseOutline(radii, 24), 0);
}

void Bunting(MeshBuilder& mesh, Vec3 left, Vec3 right, float sag) {
    constexpr Color colors[] = {c_Gold, Palette::c_Blue, Palette::c_Pink, c_Leaf, c_White, c_Coral};
    constexpr float width = 0.42f;
    // Rounds down, so pennants stretch a little to fill the line: ends 1 apart get two, each 0.5
    // wide. Ends closer than 0.42 get none.
    const int count = static_cast<int>(glm::distance(left, right) / width);
    const auto at = [&](float pennants) {
        const float t = pennants / count;
        return Lerp(left, right, t) - c_Up * (4 * sag * t * (1 - t));
    };
    for (int i = 0; i < count; ++i) {
        mesh.SetColor(c_DarkWood).Cylinder(at(i), at(i + 1), 0.018f, 0.018f, 4);
        mesh.SetColor(colors[i % std::size(colors)]).Face({at(i + 0.08f), at(i + 0.92f), at(i + 0.5f) - c_Up * width});
    }
}

}  // namespace Fairground
