/*
 * Splits an absolute time into delay, round and share of the round, then eases the share and
 * passes it to the subclass. Callbacks and setters may kill the track or its target, so Seek
 * checks for life after them.
 */
#include "engine/tween/Track.h"

void Track::Seek(double time) {
    if (HasEnded()) return;
    if (!m_Target) return End();
    m_Time = time;
    time -= m_Delay;
    if (!m_HasBegun) {
        if (time < -c_TimeTolerance) return;
        m_HasBegun = true;
        RunGuarded([this] { Invoke(m_OnStart); });
        if (!IsLive()) return;
        Begin();
    }

    time -= static_cast<double>(m_Round) * m_Length;
    const auto isLastRound = [this] { return m_Round + 1 == m_Rounds; };
    // Shows the end of every round that was skipped: with 3 rounds of 1 s, a jump to 2.5 s shows
    // two ends and then the middle of the third.
    for (; !isLastRound() && m_Length > 0 && time >= m_Length; time -= m_Length) {
        Show(1);
        if (!IsLive()) return;
        ++m_Round;
        if (m_Loop != Loop::ThereAndBack) NextRound(m_Loop == Loop::Incremental);
    }

    const bool isAtEnd = time >= m_Length - c_TimeTolerance;
    Show(isAtEnd ? 1 : Clamp01(static_cast<float>(time) / m_Length));

    const bool isComplete = isAtEnd && m_Rounds != Tween::c_Forever && (isLastRound() || m_Length == 0);
    // Only the change from incomplete to complete runs the callback.
    if (std::exchange(m_IsComplete, isComplete) || !isComplete || !IsLive()) return;
    // Ends first, so the callback already finds the track ended.
    if (!m_IsNested) End();
    RunGuarded([this] { Invoke(m_OnComplete); });
}

void Track::Kill(Completion completion) {
    // One second past the end is sure to reach the last round despite rounding.
    if (completion == Completion::Complete && m_Rounds != Tween::c_Forever) Seek(TotalLength() + 1);
    End();
}

void Track::Rewind(bool isShifted) {
    m_Time = 0;
    m_Round = 0;
    m_IsComplete = false;
    if (m_HasBegun) NextRound(isShifted);
}

void Track::Show(float share) {
    const bool isOnTheWayBack = m_Loop == Loop::ThereAndBack && m_Round % 2 == 1;
    Apply(m_Curve.Evaluate(isOnTheWayBack ? 1 - share : share));
}

void Track::End() {
    if (HasEnded()) return;
    Retire();
    Ended();
}
