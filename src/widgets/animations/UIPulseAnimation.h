#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Rect;

/// Makes an interface element breathe without end. Once started it goes on even while it is disabled.
class UIPulseAnimation : public Component {
public:
    float m_PulseTime = 1;               ///< Seconds up, and as many down.
    bool m_OverrideTargetScale = false;  ///< Without it the pulse runs from the element's own scale to 1.15.
    float m_InitialScale = 1;
    float m_TargetScale = 1.15f;
    bool m_AutoStart = false;

    void InitiatePulse();
    void KillPulse();
    /// A pulse can't be paused: these two leave it as it is.
    void StopPulse() {}
    void ResumePulse() {}

    void OnCreated() override;
    void OnEnabled() override;

private:
    Ref<Rect> m_PulseRect;
    TweenSequence m_PulseSequence;
    bool m_Initiated = false;
};
