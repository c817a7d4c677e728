#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

class SceneObject;
class World;

/// Shapes that are one unit across, about their centre.
namespace Primitives {

const MeshPtr& Sphere();
const MeshPtr& Cube();
/// In the xy plane, facing -z: towards a camera that is turned as it is.
const MeshPtr& Quad();

/// White, with an alpha that falls off quickly at the rim of a circle.
const TexturePtr& Dot();

/// A new object at the top of the scene with a `MeshRenderer`, and no collider. No material is plain white.
SceneObject& CreateSphere(World& world, MaterialPtr material = {});
SceneObject& CreateCube(World& world, MaterialPtr material = {});

}  // namespace Primitives
