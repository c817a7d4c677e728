/*
 * Drives nested coroutines from the frame loop with a stack of handles, of which the innermost is
 * the one to resume. A `co_await` goes through the promise, which either records a wait in the run
 * or pushes the awaited sequence. Update checks that wait, and Resume carries on until the next
 * one or the end.
 */
#include "engine/time/RunningSequence.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace {

/// Thirty frames of 0.01 s fall a rounding error short of 0.3 s.
constexpr double c_TimeTolerance = 1e-5;

}  // namespace

RunningSequence::RunningSequence(const World& world, const Component& host, TimedSequence root)
    : m_World(world), m_Host(&host), m_Root(std::move(root)) {
    Push(m_Root);
}

void RunningSequence::Update() {
    // The frame check makes even a wait of 0 s last until a later frame.
    if (HasEnded() || m_World.FrameNumber() == m_WaitFrame || m_World.Now() < m_WakeTime) return;
    try {
        if (m_Until && !m_Until->condition()) return;
    } catch (const std::exception& failure) {
        // A condition that throws ends the sequence, and Resume then finds nothing to do.
        Log::Write(Log::Level::Error, failure.what());
        Stop();
    }
    Resume();
}

void RunningSequence::Resume() {
    while (!HasEnded()) {
        const TimedSequence::Coroutine innermost = m_Stack.back();
        innermost.resume();
        if (!innermost.done()) return;
        m_Stack.pop_back();
        // The awaiting sequence goes on in the same frame, and its `await_resume` rethrows what
        // the finished one threw.
        if (!m_Stack.empty()) continue;

        Stop();
        if (const auto failure = innermost.promise().m_Failure) RunGuarded([&] { std::rethrow_exception(failure); });
    }
}

void RunningSequence::BeginWait(float seconds, const Until* until) {
    m_WaitFrame = m_World.FrameNumber();
    m_WakeTime = m_World.Now() + seconds - c_TimeTolerance;
    m_Until = until;
}

void RunningSequence::Push(TimedSequence& sequence) {
    const TimedSequence::Coroutine coroutine = sequence.m_Coroutine;
    // `m_Run` is never reset, so it also marks a sequence as used.
    if (!coroutine || coroutine.promise().m_Run) throw std::logic_error("A timed sequence can run only once");
    coroutine.promise().m_Run = this;
    m_Stack.push_back(coroutine);
}

auto TimedSequence::promise_type::await_transform(Seconds seconds) -> Wait {
    m_Run->BeginWait(seconds.value, nullptr);
    return {false, {}};
}

auto TimedSequence::promise_type::await_transform(Until& until) -> Wait {
    m_Run->BeginWait(0, &until);
    // A stopped run reports the wait as not over, so the coroutine suspends here for good.
    return {!m_Run->HasEnded() && until.condition(), {}};
}

auto TimedSequence::promise_type::await_transform(TimedSequence& other) -> Wait {
    if (m_Run->HasEnded()) return {false, {}};
    m_Run->Push(other);
    // Started directly, so if it finishes without waiting, the awaiting sequence does not suspend
    // at all.
    other.m_Coroutine.resume();
    const bool isOver = other.m_Coroutine.done();
    if (isOver) m_Run->m_Stack.pop_back();
    return {isOver, other.m_Coroutine};
}

void SequenceHandle::Stop() const {
    if (m_Sequence) m_Sequence->Stop();
}
