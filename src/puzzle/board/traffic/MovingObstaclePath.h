#pragma once

#include "engine/scene/SceneObject.h"

class MovingObstacle;

/// Ties a moving obstacle to the object whose children mark its path, for an editor.
class MovingObstaclePath : public Component {
public:
    Ref<Transform> m_PathRoot;
    Ref<MovingObstacle> m_MovingObstacle;
};
