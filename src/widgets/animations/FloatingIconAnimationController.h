#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Turns an icon about the world's vertical axis without end, each turn starting and ending slowly.
class FloatingIconAnimationController : public Component {
public:
    float m_RotateTime = 1;  ///< Seconds a turn.
    bool m_AutoStart = false;

    void InitiateRotation();
    void KillPulse();
    /// A turn can't be paused: these two leave it as it is.
    void StopPulse() {}
    void ResumePulse() {}

    void OnEnabled() override;
    void OnDisabled() override { KillPulse(); }

private:
    TweenSequence m_PulseSequence;
    bool m_Initiated = false;
};
