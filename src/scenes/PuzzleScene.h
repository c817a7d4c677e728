#pragma once

class SceneObject;
struct SceneOptions;

/// The harbour game, but for its levels, which come and go beside `root`.
void BuildPuzzleScene(SceneObject& root, const SceneOptions& options);
