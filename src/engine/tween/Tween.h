#pragma once

#include <array>
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Transform.h"
#include "engine/time/AnimationCurve.h"

class Track;
class TweenSequence;

enum class Loop {
    Restart,
    ThereAndBack,
    Incremental,  ///< Each round adds the same change to where the last one ended.
};

/// Whether a tween that is killed jumps to its end and runs its callbacks. An endless one has no end to jump to.
enum class Completion { Skip, Complete };

/// A route through three points.
struct TweenPath {
    enum class Shape { CatmullRom, Straight };

    std::array<Vec3, 3> points;
    Shape shape = Shape::CatmullRom;
    int subdivisions = 10;  ///< Of each half, to measure it: the route is travelled at an even pace.
    float lookAhead = 0;    ///< When above 0 the traveller faces the point that share of the route further on.

    float Length() const;
};

/// Names a running change of one value. The static functions start one, and the chained calls set it up:
///
///     Tween::Scale(icon, 0, 0.15f).Delayed(0.4f).Eased(Ease::InBack).OnComplete([this] { Hide(); });
///
/// A tween reads its start value when its delay ends, defaults to `Ease::OutQuad`, and completes in a later update even
/// when its length is 0. It runs on inactive objects and dies silently with its target. Where two write one value, the
/// later one wins. A callback may start or kill any tween, its own included. Every call on a tween that has ended, or
/// on none, does nothing.
class Tween {
public:
    static constexpr int c_Forever = -1;

    Tween() = default;
    explicit Tween(Ref<Track> track) : m_Track(track) {}

    static Tween Move(Transform& target, Vec3 to, float seconds);
    static Tween MoveLocal(Transform& target, Vec3 to, float seconds);
    /// The single-axis forms leave the other two axes to other tweens.
    static Tween Move(Transform& target, Axis axis, float to, float seconds);
    static Tween MoveLocal(Transform& target, Axis axis, float to, float seconds);
    /// Moves to `to` in `jumps` arcs, each `height` above the straight line.
    static Tween Jump(Transform& target, Vec3 to, float height, int jumps, float seconds);
    static Tween Follow(Transform& target, const TweenPath& path, float seconds);
    static Tween FollowLocal(Transform& target, const TweenPath& path, float seconds);
    static Tween FollowAtSpeed(Transform& target, const TweenPath& path, float unitsPerSecond);

    /// Both take the shorter way round.
    static Tween Rotate(Transform& target, Quat to, float seconds);
    static Tween RotateLocal(Transform& target, Quat to, float seconds);
    /// Adds a turn of any size about an axis of the world.
    static Tween Spin(Transform& target, Vec3 axis, float degrees, float seconds);

    static Tween Scale(Transform& target, Vec3 to, float seconds);
    static Tween Scale(Transform& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    static Tween Scale(Transform& target, Axis axis, float to, float seconds);

    /// Any number that `target` owns, from whatever `get` answers when the delay ends.
    static Tween Value(Entity& target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);
    static Tween Value(Entity& target, float from, float to, float seconds, std::function<void(float)> set);
    /// The opacity of anything that has an `m_Alpha`.
    template <class Translucent>
    static Tween Fade(Translucent& target, float to, float seconds) {
        return Value(
            target, [&target] { return target.m_Alpha; }, [&target](float alpha) { target.m_Alpha = alpha; }, to,
            seconds);
    }

    /// An empty timeline that lives as long as `target`.
    static TweenSequence Sequence(Entity& target);

    /// Kills every tween and sequence whose target is `target` itself.
    static void KillAll(const Entity& target, Completion completion = Completion::Skip);
    /// Kills those of an object, its descendants and all their components.
    static void KillAllInTree(const Transform& root);

    Tween Eased(AnimationCurve curve) const;
    Tween Delayed(float seconds) const;
    /// Takes the end value of a move, scale or value tween as a change from the start value.
    Tween Relative() const;
    Tween Looped(Loop kind, int rounds = c_Forever) const;
    /// When the delay ends.
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    void SetPaused(bool isPaused) const;
    void Kill(Completion completion = Completion::Skip) const;

private:
    friend class TweenSequence;

    Ref<Track> m_Track;
};

/// Tweens, pauses and callbacks on one timeline. A tween that is added belongs to the sequence from then on.
///
///     Tween::Sequence(*this).Append(rise).Join(turn).AppendInterval(1).Append(fall).OnComplete(...);
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Begins when everything before it has ended.
    TweenSequence Append(Tween tween) const;
    /// Begins together with what was appended last.
    TweenSequence Join(Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Action action) const;
};
