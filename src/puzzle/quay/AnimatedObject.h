#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzle/colors/ItemColor.h"

/// A coloured piece that can jump: a boat or a passenger.
///
/// Every `position` is local to `parent`, which the piece joins at the call, or to its present parent when that is
/// absent. A new move kills the one before, whose callback then never runs.
class AnimatedObject : public Component {
public:
    ItemColor m_Color = ItemColor::NA;
    float m_MoveDuration = 1;
    float m_JumpHeight = 1;  ///< Of the middle of a jump, in the parent's frame.
    AnimationCurve m_MoveCurve;
    Vec3 m_MoveScale = c_Zero;  ///< The squash in flight.
    AnimationCurve m_MoveScaleCurve;
    Vec3 m_AnticipationScale = c_Zero;  ///< The crouch with which `MoveToLocalPositionSequence` begins.
    float m_AnticipationDuration = 0;
    AnimationCurve m_AnticipationCurve;
    Vec3 m_OvershootScale = c_Zero;  ///< The pulse on landing.
    float m_OvershootDuration = 0;
    AnimationCurve m_OvershootCurve;

    float GetDuration() const { return m_MoveDuration; }
    /// From the call of a move until the end of its landing.
    bool IsMoving() const { return m_Sequence.IsRunning(); }

    void SetLocalPosition(Vec3 position, Ref<Transform> parent = {});
    void MoveToLocalPositionInstant(Vec3 position, Quat localRotation, Ref<Transform> parent = {});
    void MoveToLocalPosition(Vec3 position, Quat worldRotation, bool isJump, Ref<Transform> parent = {},
                             float delay = 0, Action onComplete = {});
    /// Joins `parent` only after the delay, crouches first, and doesn't turn.
    TimedSequence MoveToLocalPositionSequence(Vec3 position, Ref<Transform> parent, float delay, Action onComplete);

protected:
    /// Where it stands, at scale 1.
    void JoinParent(Ref<Transform> parent);

private:
    Tween Jump(Vec3 position, TweenPath::Shape shape);
    void AppendResetScale();
    /// Squashes along with the move that was appended last, and then lands.
    void FinishMove(Action onComplete);

    TweenSequence m_Sequence;
};
