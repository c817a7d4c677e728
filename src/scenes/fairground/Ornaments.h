#pragma once

#include "engine/graphics/MeshBuilder.h"

/// Flat decorations. They face -z, and but for the bunting take the mesh's current colour.
namespace Fairground {

void Star(MeshBuilder& mesh, Vec3 centre, float radius);
void Roundel(MeshBuilder& mesh, Vec3 centre, Vec2 radii);
/// Pennants of many colours on a line that hangs `sag` lower in the middle.
void Bunting(MeshBuilder& mesh, Vec3 left, Vec3 right, float sag);

}  // namespace Fairground
