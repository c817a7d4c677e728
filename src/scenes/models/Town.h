#pragma once

class SceneObject;

namespace Models {

enum class TimeOfDay { Day, Dusk };

/// The shore is made of stretches this wide, side by side.
inline constexpr float c_StretchWidth = 10;

/// The quay wall at `root` with its foam, and the paving behind it.
void AddPromenade(SceneObject& root, TimeOfDay time);

/// Parasols, a stall or a planted palm, about 2 across. Neighbours should differ in `variant`.
void AddTerrace(SceneObject& root, int variant, TimeOfDay time);

/// Sand, houses and palms, from `root` towards +z. Neighbours should differ in `variant`. Everything leans back by
/// `lean` degrees, which shows a camera high above the fronts of the houses.
void AddTown(SceneObject& root, int variant, int lean, TimeOfDay time);

/// Flaps its wings.
void AddGull(SceneObject& root);

/// An island about 4 across, for the open sea.
void AddIsland(SceneObject& root);
/// The same with a lighthouse on it.
void AddLighthouse(SceneObject& root);

}  // namespace Models
