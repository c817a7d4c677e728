#pragma once

#include "engine/scene/SceneObject.h"

class VirtualCamera;

/// Switches between a fixed start view and a view that follows a target.
class CameraManager : public Component {
public:
    Ref<VirtualCamera> m_FollowCamera;
    Ref<VirtualCamera> m_StartCamera;
    Ref<SceneObject> m_Camera;

    void Initialize();
    void StartFollowing(Transform& followTarget);
};
