/*
 * Puts one of two virtual cameras in charge by giving it priority 1 and the other 0.
 */
#include "core/camera/CameraManager.h"

#include "engine/graphics/VirtualCamera.h"

void CameraManager::Initialize() {
    m_FollowCamera->m_Priority = 0;
    m_StartCamera->m_Priority = 1;
}

void CameraManager::StartFollowing(Transform& followTarget) {
    m_FollowCamera->m_Follow = followTarget;
    m_FollowCamera->m_Priority = 1;
    m_StartCamera->m_Priority = 0;
}
