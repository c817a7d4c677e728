/*
 * Turns outlines and profiles into indexed triangles with normals. Curved and swept shapes become
 * rows of points that Loft skins, while flat polygons go through Face; both put their points
 * through the current frame and end in AddVertex and AddTriangle. AddTriangle only sums up
 * normals, so the mesh is unfinished until Take brings them to unit length. Frame, colour, slot
 * and normal style are state of the builder, read while a shape is being added, so they have to be
 * set before it.
 */
#include "engine/graphics/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float c_SmallestArea = 1e-8f;

Vec2 OnCircle(float turns) { return {std::cos(2 * c_Pi * turns), std::sin(2 * c_Pi * turns)}; }

}  // namespace

Outline EllipseOutline(Vec2 radii, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) outline.push_back(radii * OnCircle(static_cast<float>(i) / points));
    return outline;
}

Outline RoundedOutline(Vec2 size, float radius, int cornerSteps) {
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Each corner covers a quarter turn, both ends included. Corner 0 ends and corner 1
            // begins at 0.25 turns, but about different centres, and the gap between them is the
            // straight edge. `cornerSteps` divides, so it must be at least 1.
            const float turns = (corner + static_cast<float>(step) / cornerSteps) / 4;
            outline.push_back(corners[corner] * (size / 2.f - radius) + OnCircle(turns) * radius);
        }
    }
    return outline;
}

Outline Outset(const Outline& outline, float distance) {
    const auto outwards = [](Vec2 from, Vec2 to) { return Vec2(NormalizedOrZero({to.y - from.y, from.x - to.x, 0})); };
    const std::size_t count = outline.size();
    Outline moved;
    for (std::size_t i = 0; i < count; ++i) {
        // The sum of both edges' normals points along the corner's bisector, and dividing by 1 +
        // dot makes each edge move by exactly `distance`. At a square corner (1, 0) + (0, 1) is
        // divided by 1, so a distance of 0.5 moves the point by (0.5, 0.5).
        const Vec2 before = outwards(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outwards(outline[i], outline[(i + 1) % count]);
        // The floor keeps a sharp corner from growing a spike.
        moved.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.4f));
    }
    return moved;
}

std::vector<Vec3> AtHeight(const Outline& outline, float y) {
    std::vector<Vec3> points;
    for (const Vec2 point : outline) points.emplace_back(point.x, y, point.y);
    return points;
}

MeshBuilder::Frame::Frame(MeshBuilder& builder, Vec3 position, Quat rotation, Vec3 scale)
    : m_Builder(builder), m_Outer(builder.m_Frame) {
    // Multiplied from the right, the new frame is read in the coordinates of the one around it.
    // The destructor puts the saved matrix back, so nested frames must end in reverse order, as
    // scopes do.
    builder.m_Frame *= Mat4(Vec4(rotation * c_Right * scale.x, 0), Vec4(rotation * c_Up * scale.y, 0),
                            Vec4(rotation * c_Forward * scale.z, 0), Vec4(position, 1));
}

MeshBuilder& MeshBuilder::SetColor(Color color) {
    m_Color = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetSlot(int slot) {
    m_Slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::SetNormals(Normals normals) {
    m_Normals = normals;
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    const Frame frame(*this, centre, c_NoRotation, size / 2.f);
    for (const Vec3 axis : {c_Right, c_Up, c_Forward}) {
        for (const Vec3 normal : {axis, -axis}) {
            // Shifting the components gives a vector at right angles to the axis: (1, 0, 0)
            // becomes (0, 1, 0). Since v is the cross product of normal and u, the corners keep
            // the right winding for both signs. The frame scales by half the size, so corners lie
            // at -1 and 1.
            const Vec3 u(axis.z, axis.x, axis.y);
            const Vec3 v = glm::cross(normal, u);
            Face({normal - u - v, normal + u - v, normal + u + v, normal - u + v});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius, int steps) {
    // The rims stop just short of the corners' centres, where their points would meet.
    const float inset = radius * 0.98f;
    Profile profile;
    for (const int half : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // The lower half runs from -0.25 to 0 turns, the upper from 0 to 0.25. With a height
            // of 2 and a radius of 0.5, y goes from -1 to -0.5, then from 0.5 to 1.
            const Vec2 arc = OnCircle((std::min(half, 0) + static_cast<float>(step) / steps) / 4);
            profile.push_back({inset * (arc.x - 1), half * (size.y / 2 - radius) + radius * arc.y});
        }
    }
    const Frame frame(*this, centre);
    const Outline outline = RoundedOutline({size.x, size.z}, radius, steps);
    // Solid closes only the top. Anticlockwise from above is clockwise from below, so the same
    // outline serves as a face that looks down.
    return Solid(outline, profile).Face(AtHeight(Outset(outline, -inset), -size.y / 2));
}

MeshBuilder& MeshBuilder::Sphere(Vec3 centre, Vec3 radii, int segments) {
    const int rings = std::max(segments / 2, 2);
    Profile profile{{0, -1}};
    for (int ring = 1; ring < rings; ++ring) {
        // From pole to pole is half a turn, starting at -0.25. With 12 segments there are 6 rings,
        // and ring 1 lies at -60 degrees, where the radius is 0.5.
        const Vec2 arc = OnCircle(0.5f * ring / rings - 0.25f);
        profile.push_back({arc.x, arc.y});
    }
    profile.push_back({0, 1});
    const Frame frame(*this, centre, c_NoRotation, radii);
    return Lathe(c_Zero, profile, segments);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments) {
    const float length = glm::distance(from, to);
    // The look rotation needs a second direction that isn't parallel to the first, so a nearly
    // vertical cylinder can't use up.
    const Vec3 anyUp = std::abs(to.y - from.y) > 0.9f * length ? c_Forward : c_Up;
    // The extra quarter turn lays the lathe's vertical axis along the line between the ends.
    const Frame frame(*this, from, LookRotation(to - from, anyUp) * Euler(90, 0, 0));
    const Step foot{fromRadius, 0};
    const Step head{toRadius, length};
    // Starting and ending at radius 0 closes the ends; the doubled steps keep their normals apart
    // from the side's.
    return Lathe(c_Zero, {{0, 0}, foot, foot, head, head, {0, length}}, segments);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Profile& profile, int segments) {
    std::vector<Row> rows;
    for (const Step& step : profile) {
        rows.push_back({AtHeight(EllipseOutline(Vec2(step.out), segments), step.y), step.color});
    }
    const Frame frame(*this, base);
    return Loft(rows);
}

MeshBuilder& MeshBuilder::Sweep(const Outline& outline, const Profile& profile) {
    std::vector<Row> rows;
    for (const Step& step : profile) rows.push_back({AtHeight(Outset(outline, step.out), step.y), step.color});
    return Loft(rows);
}

MeshBuilder& MeshBuilder::Fill(const Outline& outline, float y) {
    Vec2 centre(0);
    for (const Vec2 point : outline) centre += point / static_cast<float>(outline.size());
    // The second row repeats the centre, which Loft takes for a pole, so the result is a fan of
    // triangles.
    return Loft({{AtHeight(outline, y)}, {AtHeight(Outline(outline.size(), centre), y)}});
}

MeshBuilder& MeshBuilder::Solid(const Outline& outline, const Profile& profile) {
    const Step& top = profile.back();
    // Kept because the lid may take the top step's colour, and the caller's colour must be back
    // afterwards.
    const Color current = m_Color;
    return Sweep(outline, profile)
        .SetColor(top.color.value_or(current))
        .Fill(Outset(outline, top.out), top.y)
        .SetColor(current);
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    const auto first = static_cast<std::uint32_t>(m_Mesh.vertices.size());
    for (const Vec3 corner : corners) AddVertex(ToMesh(corner), m_Color);
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). The corners are
    // always new vertices, so a face has hard edges towards its neighbours.
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Row>& rows, bool isClosed) {
    // Taken from the first row, so there must be one, and the other rows need as many points.
    const std::size_t width = rows.front().points.size();
    std::vector<std::uint32_t> below;
    std::vector<std::uint32_t> above;
    for (const Row& row : rows) {
        // A row that has shrunk to a point is one vertex, so that a pole gets one normal.
        const bool isPole = std::ranges::all_of(row.points, [&](Vec3 point) { return point == row.points.front(); });
        above.clear();
        for (const Vec3 point : row.points) {
            const bool isShared = isPole && !above.empty();
            above.push_back(isShared ? above.back() : AddVertex(ToMesh(point), row.color.value_or(m_Color)));
        }
        // The first row has nothing below it and only supplies vertices. A closed skin also joins
        // the last point to the first: with a width of 4, i = 3 pairs with next = 0.
        for (std::size_t i = 0; !below.empty() && i < (isClosed ? width : width - 1); ++i) {
            const std::size_t next = (i + 1) % width;
            // Next to a pole one of these two triangles has no area, and AddTriangle drops it.
            AddTriangle(below[i], above[i], above[next]);
            AddTriangle(below[i], above[next], below[next]);
        }
        std::swap(below, above);
    }
    return *this;
}

Mesh MeshBuilder::Take() {
    for (Mesh::Vertex& vertex : m_Mesh.vertices) {
        // Vertices that no triangle used still have a zero normal, which can't be normalized. Flat
        // shading leaves such vertices behind, because it copies each corner.
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : c_Up;
    }
    // Only the mesh starts afresh; colour, slot, normals and frame carry over to the next one.
    return std::exchange(m_Mesh, {});
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Color color) {
    m_Mesh.vertices.push_back({.position = position, .normal = c_Zero, .color = color});
    return static_cast<std::uint32_t>(m_Mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::vector<Mesh::Vertex>& vertices = m_Mesh.vertices;
    const std::uint32_t indices[] = {a, b, c};
    // Copies, because flat shading adds vertices below, which may move the vector's contents.
    const Vec3 points[] = {vertices[a].position, vertices[b].position, vertices[c].position};
    const Vec3 area = glm::cross(points[1] - points[0], points[2] - points[0]);
    if (glm::length(area) < c_SmallestArea) return;

    // Slots that were passed over become empty lists, so that a list's index stays its material
    // slot.
    if (std::ssize(m_Mesh.subMeshes) <= m_Slot) m_Mesh.subMeshes.resize(m_Slot + 1);
    for (int corner = 0; corner < 3; ++corner) {
        std::uint32_t index = indices[corner];
        if (m_Normals == Normals::Flat) index = AddVertex(points[corner], vertices[index].color);
        // Weighted by the corner's angle, a normal doesn't depend on how a surface was cut into triangles.
        const Vec3 here = points[corner];
        // A square's corner cut into two triangles adds 45 + 45 degrees, as much as one uncut
        // corner of 90.
        const float angle = AngleBetween(points[(corner + 1) % 3] - here, points[(corner + 2) % 3] - here);
        vertices[index].normal += glm::normalize(area) * angle;
        m_Mesh.subMeshes[m_Slot].push_back(index);
    }
}
