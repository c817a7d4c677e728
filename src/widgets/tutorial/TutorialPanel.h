#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/AnimationCurve.h"

class Rect;

/// A hand that drags from one point of the world to another, over and over, and holds off while a finger is down.
class TutorialPanel : public Component {
public:
    Ref<Rect> m_Hand;
    float m_Speed = 1;     ///< Moves a second. The press and the lift are three times as fast.
    float m_Delay = 0.3f;  ///< Seconds between phases.
    float m_Scale = 1.2f;  ///< Of the lifted hand.
    AnimationCurve m_MoveCurve;

    void StartTutorial(Vec3 from, Vec3 to);
    void StopTutorial();

    void OnCreated() override;

private:
    TimedSequence WatchHold();
    TimedSequence DragHandSequence(Vec3 from, Vec3 to);
    /// Both stand still for as long as the hint is held off, and go on from where they stood.
    TimedSequence Advance(float speed, std::function<void(float)> apply);
    TimedSequence Rest(float seconds);
    TimedSequence NextRunningFrame();

    bool m_IsRunning = false;
};
