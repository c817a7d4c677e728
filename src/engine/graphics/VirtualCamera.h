#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Transform;

/// A place for the main camera to be. The running one of highest priority draws the main camera to its own position
/// and rotation; of equals, the one enabled last.
class VirtualCamera : public Component {
public:
    int m_Priority = 10;
    Ref<Transform> m_Follow;  ///< When set, this object stays at `m_FollowOffset` from it.
    Vec3 m_FollowOffset{0, 0, -10};
    float m_Damping = 0.3f;  ///< Seconds in which the main camera covers two thirds of the way; 0 cuts.

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    bool IsLive() const;
};
