/*
 * Carries the object while the pointer holds it, with m_Holding keeping the glide home from
 * pulling against the drag.
 */
#include "controls/HoldAndDrag.h"

#include "engine/scene/SceneObject.h"

void HoldAndDrag::OnStart() {
    m_InitialPosition = Object().Position();
    m_InitialZ = m_InitialPosition.z;
}

void HoldAndDrag::OnFrame() {
    if (!m_ReturnInitialPos || m_Holding) return;
    // Each step starts from the current position, so the glide slows: at 0.1, 10 units left become
    // 9, then 8.1.
    Object().SetPosition(Lerp(Object().Position(), m_InitialPosition, Clamp01(m_ReturnLerpTime)));
}

void HoldAndDrag::OnPointerPressed() {
    if (!m_CanTranslate) return;
    m_Holding = true;
    Grab();
}

void HoldAndDrag::OnPointerDragged() {
    if (m_CanTranslate) FollowPointer(m_InitialZ);
}

void HoldAndDrag::OnPointerReleased() {
    if (m_CanTranslate) m_Holding = false;
}
