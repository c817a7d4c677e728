#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Mesh.h"

/// A closed line on the ground, as (x, z) points that run anticlockwise when seen from above.
using Outline = std::vector<Vec2>;

Outline EllipseOutline(Vec2 radii, int points = 16);
/// `cornerSteps` is the number of edges in each corner.
Outline RoundedOutline(Vec2 size, float radius, int cornerSteps = 3);
/// Every edge moved outwards by `distance`, or inwards by a negative one.
Outline Outset(const Outline& outline, float distance);
std::vector<Vec3> AtHeight(const Outline& outline, float y);

/// Puts a mesh together from simple shapes. Each takes the frame, colour, slot and normals that are current.
class MeshBuilder {
public:
    enum class Normals { Smooth, Flat };

    /// A point of a cross-section, which runs from the bottom up and from the outside in. Giving a point twice makes a
    /// crease, or a sharp change of colour.
    struct Step {
        float out = 0;  ///< From the axis of a lathe, or from the outline of a sweep.
        float y = 0;
        std::optional<Color> color{};  ///< None is the current colour.
    };
    using Profile = std::vector<Step>;

    /// While it lives, shapes are placed inside it. Frames nest.
    class Frame {
    public:
        Frame(MeshBuilder& builder, Vec3 position, Quat rotation = c_NoRotation, Vec3 scale = c_One);
        ~Frame() { m_Builder.m_Frame = m_Outer; }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        MeshBuilder& m_Builder;
        Mat4 m_Outer;
    };

    MeshBuilder& SetColor(Color color);
    /// The material slot.
    MeshBuilder& SetSlot(int slot);
    MeshBuilder& SetNormals(Normals normals);

    MeshBuilder& Box(Vec3 centre, Vec3 size);
    MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius, int steps = 2);
    MeshBuilder& Sphere(Vec3 centre, Vec3 radii, int segments = 12);
    /// With closed ends. A radius of 0 makes it a cone.
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 8);
    /// Turns a profile about the vertical through `base`.
    MeshBuilder& Lathe(Vec3 base, const Profile& profile, int segments = 16);
    /// Carries a profile round an outline.
    MeshBuilder& Sweep(const Outline& outline, const Profile& profile);
    /// Fills an outline, facing up. Every point of it must be in sight of the average of them all.
    MeshBuilder& Fill(const Outline& outline, float y);
    /// A sweep whose top is filled.
    MeshBuilder& Solid(const Outline& outline, const Profile& profile);
    /// A flat convex face, whose corners run clockwise as seen from its front.
    MeshBuilder& Face(const std::vector<Vec3>& corners);

    /// A line of points across a surface.
    struct Row {
        std::vector<Vec3> points;
        std::optional<Color> color{};
    };
    /// A skin over rows of equally many points. From its front, with the rows going up, their points run to the right.
    MeshBuilder& Loft(const std::vector<Row>& rows, bool isClosed = true);

    /// Hands over what was built, and begins again.
    Mesh Take();
    MeshPtr Build() { return std::make_shared<const Mesh>(Take()); }

private:
    std::uint32_t AddVertex(Vec3 position, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    Vec3 ToMesh(Vec3 local) const { return m_Frame * Vec4(local, 1); }

    Mesh m_Mesh;
    Mat4 m_Frame{1};
    Color m_Color;
    int m_Slot = 0;
    Normals m_Normals = Normals::Smooth;
};
