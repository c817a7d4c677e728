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

struct TownPlan {
    int streets;
    int lean;  ///< Degrees backwards, which shows the fronts of the houses to a camera high above.
};

/// Sand, houses and palms, from `root` towards +z. Neighbours should differ in `variant`.
void AddTown(SceneObject& root, int variant, TownPlan plan, TimeOfDay time);

}  // namespace Models
