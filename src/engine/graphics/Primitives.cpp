/*
 * Makes the simple meshes and the dot texture that other drawing code falls back on, and objects
 * that show them. Sphere, cube and quad all come from AddGrid, which lays a flat grid over uv and
 * lets a callback place each vertex. Each asset is made on its first request and then kept, so all
 * users share one instance, and references to it stay valid while the program runs.
 */
#include "engine/graphics/Primitives.h"

#include <cmath>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"

namespace Primitives {
namespace {

/// Adds a grid of quads whose vertices `vertexAt` makes from a uv. From its front, u runs right and v down.
template <class VertexAt>
void AddGrid(Mesh& mesh, std::uint32_t columns, std::uint32_t rows, VertexAt vertexAt) {
    mesh.subMeshes.resize(1);
    auto& indices = mesh.subMeshes.front();
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            // The vertex straight below, one row of columns + 1 further on. It doesn't exist yet
            // when the indices are written, but the next row adds it.
            const std::uint32_t below = here + columns + 1;
            mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
            // The last row and column only close the quads before them: 20 by 12 quads take 21 by
            // 13 vertices.
            if (row < rows && column < columns)
                indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
}

void AddSquare(Mesh& mesh, Quat rotation, float distanceFromCentre) {
    AddGrid(mesh, 1, 1, [&](Vec2 uv) {
        // v runs down while y runs up, hence the flip. The square lies towards -forward, the side
        // it faces, before it is rotated.
        const Vec3 corner(uv.x - 0.5f, 0.5f - uv.y, -distanceFromCentre);
        return Mesh::Vertex{rotation * corner, rotation * -c_Forward, c_White, uv};
    });
}

MeshPtr MakeSphere() {
    auto mesh = std::make_shared<Mesh>();
    AddGrid(*mesh, 20, 12, [](Vec2 uv) {
        // v = 0 is pitched by 90 degrees to the top pole, v = 1 to the bottom. The first and last
        // columns coincide but keep separate vertices, because their u differs.
        const Vec3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * -c_Forward;
        return Mesh::Vertex{normal / 2.f, normal, c_White, uv};
    });
    return mesh;
}

MeshPtr MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    // The squares share no vertices, so each side keeps its own flat normal and a full uv range.
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) AddSquare(*mesh, Euler(0, turn, 0), 0.5f);
    for (const float tilt : {90.f, -90.f}) AddSquare(*mesh, Euler(tilt, 0, 0), 0.5f);
    return mesh;
}

MeshPtr MakeQuad() {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, c_NoRotation, 0);
    return mesh;
}

/// `rim` is the part of the radius over which alpha falls to 0.
TexturePtr MakeDot(float rim) {
    constexpr int c_Size = 64;
    auto texture = std::make_shared<Texture>(Int2(c_Size));
    const auto pixels = texture->Edit();
    for (int i = 0; i < c_Size * c_Size; ++i) {
        // Measured from the pixel's middle, with the texture spanning -1 to 1: column 0 lies at
        // 0.5 / 32 - 1, about -0.98.
        const float radius = glm::length((Vec2(i % c_Size, i / c_Size) + 0.5f) * (2.f / c_Size) - 1.f);
        pixels[i] = Pixel::From(c_White.WithAlpha(SmoothStep((1 - radius) / rim)));
    }
    return texture;
}

SceneObject& Create(World& world, std::string name, MeshPtr mesh, MaterialPtr material) {
    SceneObject& object = world.Create(std::move(name));
    // Without a material the object gets a default one, as the renderer would skip a sub-mesh that
    // has none.
    object.Add<MeshRenderer>(std::move(mesh), material ? std::move(material) : MakeMaterial({}));
    return object;
}

}  // namespace

const MeshPtr& Sphere() {
    // A local static is initialized once, on the first call, even when threads race for it.
    static const MeshPtr s_Mesh = MakeSphere();
    return s_Mesh;
}

const MeshPtr& Cube() {
    static const MeshPtr s_Mesh = MakeCube();
    return s_Mesh;
}

const MeshPtr& Quad() {
    static const MeshPtr s_Mesh = MakeQuad();
    return s_Mesh;
}

const TexturePtr& Dot() {
    static const TexturePtr s_Texture = MakeDot(0.15f);
    return s_Texture;
}

SceneObject& CreateSphere(World& world, MaterialPtr material) {
    return Create(world, "Sphere", Sphere(), std::move(material));
}

SceneObject& CreateCube(World& world, MaterialPtr material) {
    return Create(world, "Cube", Cube(), std::move(material));
}

}  // namespace Primitives
