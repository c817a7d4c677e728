/*
 * Moves a piece into a parent's frame, either at once or as a tween sequence. An animated move
 * kills its predecessor, joins the parent, travels while squashing, and ends with a landing pulse.
 * The steps share m_Sequence, so their order matters: a joined tween runs along with the one
 * appended last. The scale returns to 1 between phases, whatever value a curve ends on.
 */
#include "puzzle/quay/AnimatedObject.h"

#include "engine/scene/SceneObject.h"

void AnimatedObject::SetLocalPosition(Vec3 position, Ref<Transform> parent) {
    if (parent) Object().SetParent(parent);
    Object().SetLocalPosition(position);
}

void AnimatedObject::MoveToLocalPositionInstant(Vec3 position, Quat localRotation, Ref<Transform> parent) {
    JoinParent(parent);
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(localRotation);
}

void AnimatedObject::MoveToLocalPosition(Vec3 position, Quat worldRotation, bool isJump, Ref<Transform> parent,
                                         float delay, Action onComplete) {
    m_Sequence.Kill();
    JoinParent(parent);
    // The turn starts from the parent's own orientation, whatever way the piece faced before.
    Object().SetLocalRotation(c_NoRotation);

    m_Sequence = Tween::Sequence(Object());
    AppendResetScale();
    const Tween move =
        isJump ? Jump(position, TweenPath::Shape::CatmullRom) : Tween::MoveLocal(Object(), position, m_MoveDuration);
    m_Sequence.Append(move.Eased(m_MoveCurve))
        .Join(Tween::Rotate(Object(), worldRotation, m_MoveDuration).Eased(Ease::InOutSine));
    FinishMove(std::move(onComplete));
    if (delay > 0) m_Sequence.Delayed(delay);
}

TimedSequence AnimatedObject::MoveToLocalPositionSequence(Vec3 position, Ref<Transform> parent, float delay,
                                                          Action onComplete) {
    co_await Seconds(delay);
    // Killed only now, so an earlier move runs on during the delay, and until then IsMoving speaks
    // of that one.
    m_Sequence.Kill();
    JoinParent(parent);

    m_Sequence = Tween::Sequence(Object());
    m_Sequence.Append(Tween::Scale(Object(), m_AnticipationScale, m_AnticipationDuration).Eased(m_AnticipationCurve));
    AppendResetScale();
    m_Sequence.Append(Jump(position, TweenPath::Shape::Straight).Eased(m_MoveCurve));
    FinishMove(std::move(onComplete));
}

void AnimatedObject::JoinParent(Ref<Transform> parent) {
    if (parent) Object().SetParent(parent);
    Object().SetLocalScale(c_One);
}

Tween AnimatedObject::Jump(Vec3 position, TweenPath::Shape shape) {
    // Read after the parent has been joined, so that all three points of the path lie in the same
    // frame.
    const Vec3 start = Object().LocalPosition();
    Vec3 peak = Lerp(start, position, 0.5f);
    // The height is set, not added to the midpoint: a jump from y 0 to y 4 with a height of 3
    // peaks at 3, not 5.
    peak.y = m_JumpHeight;
    return Tween::FollowLocal(Object(), {.points = {start, peak, position}, .shape = shape}, m_MoveDuration);
}

void AnimatedObject::AppendResetScale() {
    m_Sequence.AppendCallback([this] { Object().SetLocalScale(c_One); });
}

void AnimatedObject::FinishMove(Action onComplete) {
    // Must come before anything else is appended, or the squash would no longer run along with the
    // travel.
    m_Sequence.Join(Tween::Scale(Object(), m_MoveScale, m_MoveDuration).Eased(m_MoveScaleCurve));
    AppendResetScale();
    m_Sequence.Append(Tween::Scale(Object(), m_OvershootScale, m_OvershootDuration).Eased(m_OvershootCurve));
    AppendResetScale();
    // The callback waits for the landing pulse too, so it comes m_OvershootDuration after the
    // piece has arrived.
    m_Sequence.OnComplete(std::move(onComplete));
}
