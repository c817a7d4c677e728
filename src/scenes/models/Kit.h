#pragma once

#include <string>

#include "engine/graphics/Animator.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "scenes/Palette.h"

/// What the models have in common: materials, colours and a few shapes.
namespace Models {

using Frame = MeshBuilder::Frame;
using Normals = MeshBuilder::Normals;

inline constexpr Color c_Wood = Color::Hex(0xD99E5F);
inline constexpr Color c_DarkWood = Color::Hex(0x8F5B34);
inline constexpr Color c_Rope = Color::Hex(0xFBEBC4);
inline constexpr Color c_Sand = Color::Hex(0xF9E0A2);
inline constexpr Color c_WetSand = Color::Hex(0xE6C27E);
inline constexpr Color c_Stone = Color::Hex(0x93A1B8);
inline constexpr Color c_Grass = Color::Hex(0x9ED46E);
inline constexpr Color c_Leaf = Color::Hex(0x4DB85A);
inline constexpr Color c_Coral = Color::Hex(0xF2604F);
inline constexpr Color c_Gold = Color::Hex(0xFFC93A);
inline constexpr Color c_Glass = Color::Hex(0x4F93C4);
inline constexpr Color c_Slate = Color::Hex(0x41566F);
inline constexpr Color c_WaterShade = Color::Hex(0x073E78);
inline constexpr Color c_LandShade = Color::Hex(0x4A3450);

/// How far over the ground a flat marking lies.
inline constexpr float c_DecalLift = 0.012f;

// These show a mesh's own colours.
const MaterialPtr& Matt();
const MaterialPtr& Glossy();
const MaterialPtr& Outlined();
/// For flat, see-through markings: shadows and foam.
const MaterialPtr& Decal();

/// A new child that shows a mesh.
MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, std::vector<MaterialPtr> materials,
                      Vec3 position = c_Zero);
SceneObject& AddPoint(SceneObject& parent, std::string name, Vec3 position);

/// Poses `object` for ever, with a progress that runs from 0 to 1 every `seconds`.
void AddLoop(SceneObject& object, float seconds, std::function<void(SceneObject&, float progress)> pose);
/// A soft shadow that stays on the water however high `root` flies.
void AddFlyingShadow(SceneObject& root, Vec2 size);
/// A sine wave that takes a progress from 0 to 1 for `cycles` swings.
float Swing(float progress, float cycles = 1);
/// Sends `object` round and round where it stands, anticlockwise.
void Circle(SceneObject& object, Vec2 radii, float seconds, float headStart);

/// A filled outline whose rim fades out over `softness`.
void Blot(MeshBuilder& mesh, const Outline& outline, Color color, float softness, float y = c_DecalLift);
/// What surrounds something that stands in the water: the outline that the surface would hide, foam, and shade.
void Waterline(MeshBuilder& mesh, const Outline& outline);
/// The foam and the pale water around a beach.
void Shallows(MeshBuilder& mesh, const Outline& shore);
/// A flat line through (x, z) points.
void Stroke(MeshBuilder& mesh, const std::vector<Vec2>& points, float width, float y);
/// An ellipse with an uneven rim, which `seed` decides.
Outline PebbleOutline(Vec2 radii, int seed, int points = 14);

void Boulder(MeshBuilder& mesh, Vec3 base, Vec3 size, int seed);
/// A low island with its top at `c_SandbankHeight`.
void Sandbank(MeshBuilder& mesh, const Outline& outline);
inline constexpr float c_SandbankHeight = 0.14f;
/// Leans towards `heading` degrees.
void Palm(MeshBuilder& mesh, Vec3 base, float height, float heading);
void Bush(MeshBuilder& mesh, Vec3 base, float size);

}  // namespace Models
