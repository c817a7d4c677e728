/*
 * Follows its target first, then draws the main camera towards its own object if it is the live
 * one, so the camera heads for this frame's place.
 */
#include "engine/graphics/VirtualCamera.h"

#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

void VirtualCamera::OnEnabled() { GetWorld().GetStage().m_VirtualCameras.push_back(this); }

void VirtualCamera::OnDisabled() { std::erase(GetWorld().GetStage().m_VirtualCameras, this); }

bool VirtualCamera::IsLive() const {
    const VirtualCamera* live = nullptr;
    for (const VirtualCamera* candidate : GetWorld().GetStage().m_VirtualCameras) {
        // A later entry wins a tie: of priorities 10, 10 and 5, the second is live.
        if (!live || candidate->m_Priority >= live->m_Priority) live = candidate;
    }
    return live == this;
}

void VirtualCamera::OnFrame() {
    if (m_Follow) Object().SetPosition(m_Follow->Position() + m_FollowOffset);

    const Ref<Camera> camera = Camera::Main(GetWorld());
    if (!camera || !IsLive()) return;
    // The share of the remaining way to cover in this frame. With a damping of 0.3, a frame of
    // 0.03 seconds covers 1 - exp(-0.1), about 0.095.
    const float blend = m_Damping > 0 ? 1 - std::exp(-FrameTime() / m_Damping) : 1;
    SceneObject& eye = camera->Object();
    eye.SetPosition(Lerp(eye.Position(), Object().Position(), blend));
    eye.SetRotation(Slerp(eye.Rotation(), Object().Rotation(), blend));
}
