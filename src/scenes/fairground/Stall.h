#pragma once

class SceneObject;

namespace Fairground {

/// The booth with its empty shelves, and the surfaces that balls bounce from.
void AddStall(SceneObject& root);
/// The sand that it stands on, with palms, the bay, the sky and the daylight.
void AddBeach(SceneObject& root);

}  // namespace Fairground
