#pragma once

#include "engine/tween/Tween.h"

/// The state behind a `Tween`: its clock, loops and callbacks. A subclass says what changes.
class Track : public Referent {
public:
    /// Frame times that should add up to a length may fall this short of it.
    static constexpr float c_TimeTolerance = 1e-5f;

    Track(Entity& target, float length) : m_Target(target), m_Length(length > 0 ? length : 0) {}

    Ref<Entity> m_Target;
    float m_Length;  ///< Seconds of one round.
    float m_Delay = 0;
    int m_Rounds = 1;
    Loop m_Loop = Loop::Restart;
    bool m_IsRelative = false;
    bool m_IsPaused = false;
    bool m_IsNested = false;  ///< Part of a timeline, which may play it again: it stays after it completes.
    AnimationCurve m_Curve = Ease::OutQuad;
    Action m_OnStart;
    Action m_OnComplete;

    /// The delay and all rounds; one round for an endless track.
    float TotalLength() const { return m_Delay + m_Length * static_cast<float>(m_Rounds > 1 ? m_Rounds : 1); }
    double Time() const { return m_Time; }
    bool HasEnded() const { return IsRetired(); }
    bool IsComplete() const { return m_IsComplete; }

    /// Shows the state at `time`, which counts the delay too.
    void Seek(double time);
    void Kill(Completion completion);
    /// Makes ready to be played again from the same start value, or with `isShifted` from where it ended.
    void Rewind(bool isShifted);

protected:
    /// Reads the start value.
    virtual void Begin() {}
    /// 0 is the start value and 1 the end value; an ease may overshoot both.
    virtual void Apply(float progress) = 0;
    virtual void NextRound(bool /*isShifted*/) {}
    virtual void Ended() {}

private:
    bool IsLive() const { return !HasEnded() && m_Target; }
    void Show(float share);
    void End();

    double m_Time = 0;
    int m_Round = 0;
    bool m_HasBegun = false;
    bool m_IsComplete = false;
};
