/*
 * Shows tutorial hints: a hand that drags or taps, a circle, a text and custom objects. The hand
 * and circle calls check their parts, clear the previous hint of that kind and start a sequence on
 * the hint's own object, built from small fade, scale and move animations. Because these all run
 * on that object, stopping its sequences ends the whole hint, side animations included. Positions
 * are turned into screen points before they reach the hand or circle.
 */
#include "widgets/tutorial/TutorialManager.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "widgets/tutorial/TutorialObject.h"

namespace {

/// Where a tapping hand comes from, in pixels from its target.
constexpr Vec3 c_ApproachOffset{30, -60, 0};

/// Applies the curve's value every frame, beginning with this one, and exactly 1 in the frame after the last.
TimedSequence Animate(const World& world, float seconds, AnimationCurve curve, std::function<void(float)> apply) {
    for (float t = 0; t < 1;) {
        // A duration of zero or less jumps straight to the end. With 0.1 s and frames of 0.04 s, t
        // runs 0.4, 0.8, 1.2, and the exact 1 follows a frame later.
        t = seconds > 0 ? t + world.FrameTime() / seconds : 1;
        apply(curve.Evaluate(t));
        co_await NextFrame();
    }
    // Sets the end value even where the last step overshot or the curve does not end at 1.
    apply(1);
}

TimedSequence Fade(Ref<CanvasGroup> group, float from, float to, float seconds) {
    return Animate(group->GetWorld(), seconds, Ease::Linear, [=](float t) { group->m_Alpha = glm::mix(from, to, t); });
}

TimedSequence Scale(Ref<Rect> element, float from, float to, float seconds, AnimationCurve curve) {
    return Animate(element->GetWorld(), seconds, curve,
                   [=](float t) { element->Object().SetLocalScale(glm::mix(from, to, t)); });
}

// Wraps a constant as a point source, so that fixed and moving points go through the same
// animation.
auto Fixed(Vec3 point) {
    return [point] { return point; };
}

void Prepare(TutorialObject& host, CanvasGroup& group) {
    host.StopAllSequences();
    // Transparent before it is switched on, so that nothing shows during the hint's delay.
    group.m_Alpha = 0;
    host.Object().SetActive(true);
}

void Stop(Ref<TutorialObject> host) {
    if (!host) return;
    host->StopAllSequences();
    host->Object().SetActive(false);
}

}  // namespace

void TutorialManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    // Hides whatever the scene left visible. Custom objects keep their state here; only
    // `StopCustomObjects` and `StopAll` hide them.
    StopHand();
    StopCircle();
    StopText();
}

void TutorialManager::HandDrag(Vec3 from, Vec3 to, SpaceType fromSpace, SpaceType toSpace, float delay,
                               float moveDuration, float scaleDuration, float alphaDuration, bool repeat, float gap) {
    if (!PrepareHand()) return;
    // Both ends are converted now, so the drag keeps its place on the screen if the camera moves
    // later.
    m_HandObj->StartSequence(DragSequence(GetScreenPoint(from, fromSpace), GetScreenPoint(to, toSpace), moveDuration,
                                          {delay, scaleDuration, alphaDuration, repeat, gap}));
}

void TutorialManager::HandTap(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration,
                              bool repeat, float gap) {
    if (!PrepareHand()) return;
    m_HandObj->StartSequence(
        TapSequence(Fixed(GetScreenPoint(to, space)), false, {delay, scaleDuration, alphaDuration, repeat, gap}));
}

void TutorialManager::HandTap(Transform& to, float delay, float scaleDuration, float alphaDuration, bool repeat,
                              float gap) {
    if (!PrepareHand()) return;
    // A target destroyed during the hint leaves the hand tapping where it was last seen: following the absent target
    // would end the hint with an error and leave its hand standing still.
    const auto livePoint = [this, target = Ref(to), lastSeen = std::make_shared<Vec3>(to.Position())] {
        if (target) *lastSeen = target->Position();
        // Converted anew on each read, so the hand follows both the object and the camera.
        return GetScreenPoint(*lastSeen, SpaceType::World);
    };
    m_HandObj->StartSequence(TapSequence(livePoint, true, {delay, scaleDuration, alphaDuration, repeat, gap}));
}

void TutorialManager::Circle(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration,
                             float duration) {
    // With a part missing, the call does nothing and leaves a running circle alone.
    if (!m_Circle || !m_CircleObj || !m_CircleAlpha) return;
    Prepare(*m_CircleObj, *m_CircleAlpha);
    m_CircleObj->StartSequence(
        CircleSequence(GetScreenPoint(to, space), duration, {delay, scaleDuration, alphaDuration}));
}

void TutorialManager::ShowText(std::string text) {
    if (!m_Text) return;
    m_Text->SetText(std::move(text));
    m_Text->Object().SetActive(true);
}

void TutorialManager::ShowCustomObject(int index) {
    if (const Ref<SceneObject> object = m_CustomObjects.at(index)) object->SetActive(true);
}

void TutorialManager::StopText() {
    if (m_Text) m_Text->Object().SetActive(false);
}

void TutorialManager::StopHand() { Stop(m_HandObj); }

void TutorialManager::StopCircle() { Stop(m_CircleObj); }

void TutorialManager::StopCustomObjects() {
    for (const Ref<SceneObject>& object : m_CustomObjects) {
        if (object) object->SetActive(false);
    }
}

void TutorialManager::StopAll() {
    StopHand();
    StopCircle();
    StopText();
    StopCustomObjects();
}

Vec3 TutorialManager::GetScreenPoint(Vec3 point, SpaceType space) const {
    if (space == SpaceType::Viewport) return Camera::Main(GetWorld())->ViewportToScreenPoint(point);
    if (space == SpaceType::World) return Camera::Main(GetWorld())->WorldToScreenPoint(point);
    // Any other space is taken as screen pixels already.
    return point;
}

bool TutorialManager::PrepareHand() {
    // Checked before anything is stopped, so a refused hint does not disturb the present one.
    if (!m_Hand || !m_HandObj || !m_HandAlpha) return false;
    Prepare(*m_HandObj, *m_HandAlpha);
    return true;
}

// One round takes two fades, two scalings, the move and three gaps: with 0.25 s for each fade and
// scaling, 1 s for the move and gaps of 0.5 s, that is 3.5 s plus a few frames. A repeating hint
// runs until its object's sequences are stopped.
TimedSequence TutorialManager::DragSequence(Vec3 from, Vec3 to, float moveDuration, Timing timing) {
    co_await Seconds(timing.delay);
    do {
        // Needed in every round, since the last one left the hand at the far end.
        m_Hand->Object().SetPosition(from);
        auto fadeIn = Fade(m_HandAlpha, 0, 1, timing.alphaDuration);
        co_await fadeIn;
        co_await Seconds(timing.gap);

        auto press = Scale(m_Hand, m_HandUpScale, m_HandDownScale, timing.scaleDuration, m_HandScaleCurve);
        co_await press;
        auto drag = MoveHand(Fixed(from), Fixed(to), moveDuration);
        co_await drag;
        auto release = Scale(m_Hand, m_HandDownScale, m_HandUpScale, timing.scaleDuration, m_HandScaleCurve);
        co_await release;
        co_await Seconds(timing.gap);

        auto fadeOut = Fade(m_HandAlpha, 1, 0, timing.alphaDuration);
        co_await fadeOut;
        co_await Seconds(timing.gap);
    } while (timing.repeats);
    m_HandObj->Object().SetActive(false);
}

TimedSequence TutorialManager::TapSequence(PointSource target, bool isFollowing, Timing timing) {
    // A hand that follows an object leaves from wherever it stands in each frame.
    const PointSource departure = isFollowing ? [this] { return m_Hand->Object().Position(); } : target;

    co_await Seconds(timing.delay);
    do {
        // Runs beside the fade and is not awaited. Both take `alphaDuration`, so the hand arrives
        // as it becomes opaque. The start is fixed here, while the end is read from the target
        // every frame.
        m_HandObj->StartSequence(MoveHand(Fixed(target() + c_ApproachOffset), target, timing.alphaDuration));
        auto fadeIn = Fade(m_HandAlpha, 0, 1, timing.alphaDuration);
        co_await fadeIn;
        co_await Seconds(timing.gap);

        auto press = Scale(m_Hand, m_HandUpScale, m_HandDownScale, timing.scaleDuration, m_HandScaleCurve);
        co_await press;
        // Holds the hand down for one more frame before the release.
        co_await NextFrame();
        auto release = Scale(m_Hand, m_HandDownScale, m_HandUpScale, timing.scaleDuration, m_HandScaleCurve);
        co_await release;
        co_await Seconds(timing.gap);

        // A following hand mixes from its present place, so at t = 0.5 it covers half of what is
        // left, not half of the whole way. A fixed one leaves from the target point itself.
        m_HandObj->StartSequence(MoveHand(departure, Fixed(target() + c_ApproachOffset), timing.alphaDuration));
        auto fadeOut = Fade(m_HandAlpha, 1, 0, timing.alphaDuration);
        co_await fadeOut;
        co_await Seconds(timing.gap);
    } while (timing.repeats);
    m_HandObj->Object().SetActive(false);
}

TimedSequence TutorialManager::CircleSequence(Vec3 to, float duration, Timing timing) {
    co_await Seconds(timing.delay);
    m_Circle->Object().SetPosition(to);
    // Fade and scaling start together and are not awaited, so `duration` counts from their start.
    m_CircleObj->StartSequence(Fade(m_CircleAlpha, 0, 1, timing.alphaDuration));
    m_CircleObj->StartSequence(
        Scale(m_Circle, m_CircleUpScale, m_CircleDownScale, timing.scaleDuration, m_CircleScaleCurve));
    // Without a positive duration the circle stays until it is stopped or replaced. The two
    // animations go on, as they are sequences of their own.
    if (duration <= 0) co_return;

    co_await Seconds(duration);
    m_CircleObj->StartSequence(Fade(m_CircleAlpha, 1, 0, timing.alphaDuration));
    // Only the scaling is awaited, so its end decides when the circle is hidden.
    auto open = Scale(m_Circle, m_CircleDownScale, m_CircleUpScale, timing.scaleDuration, m_CircleScaleCurve);
    co_await open;
    m_CircleObj->Object().SetActive(false);
}

TimedSequence TutorialManager::MoveHand(PointSource from, PointSource to, float seconds) {
    // Both sources are called every frame, which is what lets either end move during the
    // animation.
    return Animate(GetWorld(), seconds, m_HandMoveCurve,
                   [hand = m_Hand, from, to](float t) { hand->Object().SetPosition(glm::mix(from(), to(), t)); });
}
