#pragma once

class SceneObject;
struct SceneOptions;

/// The fairground game, but for its levels, which come and go beside `root`.
void BuildShooterScene(SceneObject& root, const SceneOptions& options);
