/*
 * Runs an endless turn on a tween sequence, with `m_Initiated` barring a second start until
 * `KillPulse` clears it.
 */
#include "widgets/animations/FloatingIconAnimationController.h"

#include "engine/scene/SceneObject.h"

void FloatingIconAnimationController::OnEnabled() {
    if (m_AutoStart) InitiateRotation();
}

void FloatingIconAnimationController::InitiateRotation() {
    if (std::exchange(m_Initiated, true)) return;
    m_PulseSequence = Tween::Sequence(*this);
    m_PulseSequence->Append(Tween::Spin(Object(), c_Up, 360, m_RotateTime).Eased(Ease::InOutSine))
        .Looped(Loop::Incremental);
}

void FloatingIconAnimationController::KillPulse() {
    m_Initiated = false;
    if (!m_PulseSequence) return;
    m_PulseSequence->Kill();
    // The kill can come in mid-turn, so the rotation is put back by hand.
    Object().SetRotation(c_NoRotation);
}
