/*
 * Scales an element up and back without end on a tween sequence. `m_Initiated` keeps a second
 * start from stacking another pulse until `KillPulse` clears it.
 */
#include "widgets/animations/UIPulseAnimation.h"

#include "engine/ui/Rect.h"

namespace {

constexpr float c_UsualTargetScale = 1.15f;

}  // namespace

void UIPulseAnimation::OnCreated() { m_PulseRect = Object().Get<Rect>(); }

void UIPulseAnimation::OnEnabled() {
    if (m_AutoStart) InitiatePulse();
}

void UIPulseAnimation::InitiatePulse() {
    if (std::exchange(m_Initiated, true)) return;
    m_PulseSequence = Tween::Sequence(*this);
    // Without a `Rect` nothing is scaled, though the pulse counts as started.
    if (!m_PulseRect) return;
    if (m_OverrideTargetScale) Object().SetLocalScale(m_InitialScale);
    const float target = m_OverrideTargetScale ? m_TargetScale : c_UsualTargetScale;
    m_PulseSequence.Append(Tween::Scale(Object(), target, m_PulseTime).Eased(Ease::InOutSine))
        .Looped(Loop::ThereAndBack);
}

void UIPulseAnimation::KillPulse() {
    m_Initiated = false;
    m_PulseSequence.Kill();
    // The scale goes back to 1, not to `m_InitialScale`; a hidden element keeps the one it has.
    if (m_PulseRect && Object().IsActiveInScene()) Object().SetLocalScale(1);
}
