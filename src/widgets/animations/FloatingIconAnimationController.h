#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Turns an icon about the world's vertical axis without end, each turn starting and ending slowly.
class FloatingIconAnimationController : public Component {
public:
    float m_RotateTime = 1;  ///< Seconds a turn.
    bool m_AutoStart = false;

    void InitiateRotation();
    /// Once a turn has been started, every kill also sets the icon straight.
    void KillPulse();
    /// A turn can't be paused: these two leave it as it is.
    void StopPulse() {}
    void ResumePulse() {}

    void OnEnabled() override;
    void OnDisabled() override { KillPulse(); }

private:
    std::optional<TweenSequence> m_PulseSequence;  ///< The last turn started, even once it is killed.
    bool m_Initiated = false;
};
