#pragma once

class SceneObject;

namespace Models {

/// An island about 4 across, for the open sea.
void AddIsland(SceneObject& root);
/// The same with a lighthouse on it.
void AddLighthouse(SceneObject& root);

/// Flaps its wings.
void AddGull(SceneObject& root);

/// Hills, and a sky with drifting clouds, which stand behind `root` like a painted backcloth.
void AddSkyline(SceneObject& root);

}  // namespace Models
