/*
 * Checks that built solids are closed, face outwards and have fitting normals, and that a lathe
 * profile can carry a sharp edge. Each solid is built inside two nested frames, once with smooth
 * and once with flat normals, and its enclosed volume is compared with the exact one. Since a
 * wrongly wound or missing face shifts the volume, one number covers the whole surface.
 */
#include "engine/graphics/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

/// What the triangles enclose. A face that is missing or turned inwards changes it, unless it lies in the origin.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices[indices[i + k]].position; };
            // The signed volume of the tetrahedron between the triangle and the origin. Triangles
            // facing the origin count as negative, so for a closed mesh the parts outside the
            // solid cancel out.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsInAnyFrame) {
    // The rounded box is a core of 1, six slabs of 0.5, twelve quarter cylinders with 3/4 pi and
    // eight corners making a ball of pi / 6: together 4 + 11/12 pi.
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box(c_Zero, {1, 2, 3});
         },
         6},
        {"rounded box", [](MeshBuilder& m) { m.RoundedBox(c_Zero, Vec3(2), 0.5f, 8); }, 4 + c_Pi * 11 / 12},
        {"sphere",
         [](MeshBuilder& m) {
             m.Sphere(c_Zero, {1, 2, 1}, 48);
         },
         c_Pi * 8 / 3},
        {"upright cylinder", [](MeshBuilder& m) { m.Cylinder(-c_Up, c_Up, 1, 1, 48); }, 2 * c_Pi},
        {"slanting cone",
         [](MeshBuilder& m) {
             // The axis (1, 2, 2) is 3 long, so the volume is pi * 3 / 3.
             m.Cylinder({-0.5f, -1, -1}, {0.5f, 1, 1}, 1, 0, 48);
         },
         c_Pi},
    };
    const Vec3 centre(3, 4, 5);
    for (const auto& test : cases) {
        for (const auto normals : {MeshBuilder::Normals::Smooth, MeshBuilder::Normals::Flat}) {
            SCOPED_TRACE(test.name);
            MeshBuilder builder;
            const MeshBuilder::Frame outer(builder, centre, Euler(20, 50, 10));
            // Named, so that both frames last until the mesh is taken. The stretch doubles the
            // volume; the outer turn and shift leave it alone.
            const MeshBuilder::Frame inner(builder, c_Zero, c_NoRotation, {2, 1, 1});
            test.build(builder.SetNormals(normals));
            const Mesh mesh = builder.Take();

            // Flat facets lie inside the round shape and enclose slightly less, hence the
            // tolerance.
            EXPECT_NEAR(Volume(mesh), 2 * test.volume, 0.03f * test.volume);
            for (const std::uint32_t index : mesh.subMeshes.at(0)) {
                const Mesh::Vertex& vertex = mesh.vertices[index];
                // Holds for outward normals because the solids are convex with the centre inside
                // them.
                ASSERT_GT(glm::dot(vertex.normal, vertex.position - centre), 0);
            }
        }
    }
}

TEST(MeshBuilder, ARepeatedStepMakesACreaseAndChangesColourSharply) {
    // Profile points are radius, height and colour. The repeated {1, 1} ends the red wall and
    // starts the black lid, so neither normals nor colours are blended across the rim.
    const Mesh mesh = MeshBuilder()
                          .SetSlot(1)
                          .SetColor(c_Red)
                          .Lathe(c_Zero, {{1, 0}, {1, 1}, {1, 1, c_Black}, {0, 1, c_Black}})
                          .Take();

    ASSERT_EQ(mesh.subMeshes.size(), 2u);
    // Building in slot 1 leaves slot 0 in place but empty, so slot numbers keep their meaning.
    EXPECT_TRUE(mesh.subMeshes[0].empty());
    for (const Mesh::Vertex& vertex : mesh.vertices) EXPECT_NEAR(vertex.normal.y, vertex.color == c_Red ? 0 : 1, 1e-4f);
}

}  // namespace
