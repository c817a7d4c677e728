/*
 * Builds tweens out of a getter and a setter: a static function wraps the two in a ValueTrack,
 * gives it to the runner of the target's world and returns a handle. The track asks the getter
 * once, when its delay is over, and from then on passes the span and the eased progress to the
 * setter. Chained calls write settings into the track behind the handle. A TweenSequence takes
 * finished tweens out of the runner and puts them on a Timeline, which then drives them.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/tween/MeasuredPath.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"

namespace {

template <class T>
struct Span {
    T from;
    T to;

    // Returns `to` itself at the end, so no rounding error of the interpolation remains.
    T At(float progress) const { return progress == 1 ? to : Lerp(from, to, progress); }
    void AddStartToEnd() { to += from; }
    // Moves the span on by its own size: 2 to 5 becomes 5 to 8.
    void Shift() { *this = {to, to + (to - from)}; }
};

template <>
struct Span<Quat> {
    Quat from;
    Quat to;

    Quat At(float progress) const { return progress == 1 ? to : Slerp(from, to, progress); }
    // Rotations add up by multiplication. With the change on the right, it turns about the axes of
    // the start rotation.
    void AddStartToEnd() { to = from * to; }
    // `conjugate(from) * to` is the turn between the two unit quaternions, applied once more: 0 to
    // 90 degrees becomes 90 to 180.
    void Shift() { *this = {to, to * glm::conjugate(from) * to}; }
};

/// Takes a value from what `get` answers to `to`, and hands `set` the span and the progress.
template <class T, class Get, class Set>
class ValueTrack final : public Track {
public:
    // `from` is only a placeholder until Begin reads the real start value.
    ValueTrack(Entity& target, float length, T to, Get get, Set set)
        : Track(target, length), m_Span{to, to}, m_Get(std::move(get)), m_Set(std::move(set)) {}

private:
    void Begin() override {
        m_Span.from = m_Get();
        // Happens once, so later rounds do not add the start value again.
        if (m_IsRelative) m_Span.AddStartToEnd();
    }
    void Apply(float progress) override { m_Set(m_Span, progress); }
    void NextRound(bool isShifted) override {
        // Without a shift the old span stays, and the next round repeats the same change.
        if (isShifted) m_Span.Shift();
    }

    Span<T> m_Span;
    Get m_Get;
    Set m_Set;
};

/// Takes up time on a timeline and changes nothing.
class Interval final : public Track {
public:
    using Track::Track;

private:
    void Apply(float) override {}
};

// Get and Set keep their own lambda types, so each pair makes its own ValueTrack class.
template <class T, class Get, class Set>
Tween Start(Entity& target, T to, float seconds, Get get, Set set) {
    return Tween(target.GetWorld().GetTweens().Add(
        std::make_unique<ValueTrack<T, Get, Set>>(target, seconds, to, std::move(get), std::move(set))));
}

// The lambdas hold the target by reference. That relies on Track::Seek, which ends the track
// before calling them once the target is gone.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
Tween StartWhole(Transform& target, T to, float seconds) {
    return Start(
        target, to, seconds, [&target] { return (target.*Get)(); },
        [&target](const Span<T>& span, float progress) { (target.*Set)(span.At(progress)); });
}

template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween StartAxis(Transform& target, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    return Start(
        target, to, seconds, [&target, index] { return (target.*Get)()[index]; },
        [&target, index](const Span<float>& span, float progress) {
            // Reads the whole vector anew at each step and replaces one component, so what other
            // tweens wrote to the other axes is kept.
            Vec3 value = (target.*Get)();
            value[index] = span.At(progress);
            (target.*Set)(value);
        });
}

template <void (Transform::*Place)(Vec3), void (Transform::*Turn)(Quat)>
Tween StartPath(Transform& target, const TweenPath& path, float seconds) {
    // The route is measured once, here, and not again per frame. The span is ignored, because the
    // progress already is the share of the route.
    const auto travel = [&target, route = MeasuredPath(path), ahead = path.lookAhead](const Span<float>&, float share) {
        (target.*Place)(route.At(share));
        if (ahead <= 0) return;
        // Near the end the view is held back so that it keeps its full reach: with a look-ahead of
        // 0.1 and a share of 0.95, the heading runs from 0.9 to 1.
        const float from = std::min(share, 1 - ahead);
        const Vec3 heading = NormalizedOrZero(route.At(from + ahead) - route.At(from));
        // Where the two points coincide there is no direction, and the last rotation stays.
        if (heading != c_Zero) (target.*Turn)(LookRotation(heading));
    };
    return Start(
        target, 1.f, seconds, [] { return 0.f; }, travel);
}

// The cast relies on the handle naming a Timeline, as the one from Tween::Sequence does. A dead
// target counts as no timeline, which lets callers use the target freely.
Timeline* AsTimeline(const Ref<Track>& track) {
    return track && track->m_Target ? static_cast<Timeline*>(track.Get()) : nullptr;
}

// The track's target must be alive.
TweenRunner& RunnerOf(const Track& track) { return track.m_Target->GetWorld().GetTweens(); }

}  // namespace

Tween Tween::Move(Transform& target, Vec3 to, float seconds) {
    return StartWhole<Vec3, &Transform::Position, &Transform::SetPosition>(target, to, seconds);
}

Tween Tween::MoveLocal(Transform& target, Vec3 to, float seconds) {
    return StartWhole<Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, seconds);
}

Tween Tween::Move(Transform& target, Axis axis, float to, float seconds) {
    return StartAxis<&Transform::Position, &Transform::SetPosition>(target, axis, to, seconds);
}

Tween Tween::MoveLocal(Transform& target, Axis axis, float to, float seconds) {
    return StartAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, axis, to, seconds);
}

Tween Tween::Jump(Transform& target, Vec3 to, float height, int jumps, float seconds) {
    return Start(
        target, to, seconds, [&target] { return target.Position(); },
        [&target, height, jumps](const Span<Vec3>& span, float progress) {
            // The fraction restarts with each arc, and the parabola 4a(1 - a) peaks at 1 for a =
            // 0.5. With two jumps, progress 0.25 is at full height and 0.5 is back on the line.
            // Clamping keeps an overshooting ease from starting another arc.
            const float arc = glm::fract(Clamp01(progress) * static_cast<float>(jumps));
            target.SetPosition(span.At(progress) + c_Up * (4 * height * arc * (1 - arc)));
        });
}

Tween Tween::Follow(Transform& target, const TweenPath& path, float seconds) {
    return StartPath<&Transform::SetPosition, &Transform::SetRotation>(target, path, seconds);
}

Tween Tween::FollowLocal(Transform& target, const TweenPath& path, float seconds) {
    return StartPath<&Transform::SetLocalPosition, &Transform::SetLocalRotation>(target, path, seconds);
}

Tween Tween::FollowAtSpeed(Transform& target, const TweenPath& path, float unitsPerSecond) {
    // A length of 6 at 2 units per second takes 3 s. This is the average speed: the default ease
    // starts faster and slows down, unless a linear one is set.
    return Follow(target, path, path.Length() / unitsPerSecond);
}

Tween Tween::Rotate(Transform& target, Quat to, float seconds) {
    return StartWhole<Quat, &Transform::Rotation, &Transform::SetRotation>(target, to, seconds);
}

Tween Tween::RotateLocal(Transform& target, Quat to, float seconds) {
    return StartWhole<Quat, &Transform::LocalRotation, &Transform::SetLocalRotation>(target, to, seconds);
}

Tween Tween::Spin(Transform& target, Vec3 axis, float degrees, float seconds) {
    // Shared by both lambdas: the getter stores the rotation found when the delay ends, and the
    // setter turns from it.
    const auto start = std::make_shared<Quat>(c_NoRotation);
    return Start(
        target, degrees, seconds,
        [&target, start] {
            *start = target.Rotation();
            // The tweened number is the angle, not the rotation, so 720 degrees makes two full
            // turns where an interpolated rotation would not move.
            return 0.f;
        },
        [&target, axis, start](const Span<float>& span, float progress) {
            // The turn stands on the left, which makes its axis one of the world. It starts from
            // the stored rotation each time, so errors do not build up over frames.
            target.SetRotation(AngleAxis(span.At(progress), axis) * *start);
        });
}

Tween Tween::Scale(Transform& target, Vec3 to, float seconds) {
    return StartWhole<Vec3, &Transform::LocalScale, &Transform::SetLocalScale>(target, to, seconds);
}

Tween Tween::Scale(Transform& target, Axis axis, float to, float seconds) {
    return StartAxis<&Transform::LocalScale, &Transform::SetLocalScale>(target, axis, to, seconds);
}

Tween Tween::Value(Entity& target, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    return Start(target, to, seconds, std::move(get),
                 [set = std::move(set)](const Span<float>& span, float progress) { set(span.At(progress)); });
}

Tween Tween::Value(Entity& target, float from, float to, float seconds, std::function<void(float)> set) {
    // A getter that answers a constant makes the start value independent of the current state.
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

TweenSequence Tween::Sequence(Entity& target) {
    return TweenSequence(target.GetWorld().GetTweens().Add(std::make_unique<Timeline>(target)));
}

void Tween::KillAll(const Entity& target, Completion completion) {
    // Compares addresses, so other components of the same object keep their tweens.
    target.GetWorld().GetTweens().KillIf([&target](const Entity& other) { return &other == &target; }, completion);
}

void Tween::KillAllInTree(const Transform& root) {
    root.GetWorld().GetTweens().KillIf([&root](const Entity& other) { return other.Object().IsUnder(root); },
                                       Completion::Skip);
}

Tween Tween::Eased(AnimationCurve curve) const {
    // On a sequence this bends the time of the whole timeline, on top of the ease of each tween in
    // it.
    if (m_Track) m_Track->m_Curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // A negative delay counts as none.
    if (m_Track) m_Track->m_Delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::Relative() const {
    // Read when the track begins, so setting it after the delay has no effect.
    if (m_Track) m_Track->m_IsRelative = true;
    return *this;
}

Tween Tween::Looped(Loop kind, int rounds) const {
    if (m_Track) {
        m_Track->m_Loop = kind;
        // Zero or a negative number of rounds means endless. Track compares its round count with
        // this value, and -1 is never reached.
        m_Track->m_Rounds = rounds > 0 ? rounds : c_Forever;
    }
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (m_Track) m_Track->m_OnStart = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    // A track holds one such callback, so a second call replaces the first.
    if (m_Track) m_Track->m_OnComplete = std::move(action);
    return *this;
}

// The track may outlast its target until its next Seek, hence the second check.
bool Tween::IsRunning() const { return m_Track && m_Track->m_Target; }

void Tween::SetPaused(bool isPaused) const {
    if (m_Track) m_Track->m_IsPaused = isPaused;
}

void Tween::Kill(Completion completion) const {
    if (m_Track) m_Track->Kill(completion);
}

TweenSequence TweenSequence::Append(Tween tween) const {
    // Take passes ownership from the runner to the timeline, which from then on decides when the
    // track is played.
    if (Timeline* timeline = AsTimeline(m_Track)) timeline->Append(RunnerOf(*timeline).Take(tween.m_Track.Get()));
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
    if (Timeline* timeline = AsTimeline(m_Track)) timeline->Join(RunnerOf(*timeline).Take(tween.m_Track.Get()));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (Timeline* timeline = AsTimeline(m_Track)) {
        // Shares the timeline's target, so the pause stays live for as long as the timeline does.
        timeline->Append(std::make_unique<Interval>(*timeline->m_Target, seconds));
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Action action) const {
    if (Timeline* timeline = AsTimeline(m_Track)) {
        // An interval of length 0 completes on its first Seek, which runs the action when the
        // timeline reaches it. It adds no time, so whatever is appended next has the same start. A
        // restarted round rewinds it, and the action runs again.
        auto moment = std::make_unique<Interval>(*timeline->m_Target, 0);
        moment->m_OnComplete = std::move(action);
        timeline->Append(std::move(moment));
    }
    return *this;
}
