#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

class RunningSequence;

/// `co_await Seconds(0.5f);` waits in game time. A wait of 0 s resumes in the next frame.
struct Seconds {
    explicit Seconds(float duration) : value(duration) {}
    float value;
};

/// `co_await NextFrame();`
inline Seconds NextFrame() { return Seconds(0); }

/// Waits for a condition, which is tested at once and then every frame.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
};

/// Names a sequence that was started. Stopping one that has ended, or none, does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Ref<RunningSequence> sequence) : m_Sequence(sequence) {}

    bool IsRunning() const { return static_cast<bool>(m_Sequence); }
    /// A sequence that stops itself goes on to its next wait and never resumes.
    void Stop() const;

private:
    Ref<RunningSequence> m_Sequence;
};

/// A coroutine on the frame loop. It does nothing until a component starts it or another sequence awaits it.
///
/// Write one as a member function with by-value parameters, never as a capturing lambda. g++ 12 frees some temporaries
/// in the operand of `co_await` twice, so whatever owns memory must be named first, and the compiler insists:
///
///     auto slotIsFree = Until([this] { return !m_Slot->HasContainer(); });
///     co_await slotIsFree;
///     auto fade = FadeSequence(0, 0.3f);
///     co_await fade;
class [[nodiscard]] TimedSequence {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    TimedSequence(TimedSequence&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
    TimedSequence& operator=(TimedSequence&& other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~TimedSequence() {
        if (m_Coroutine) m_Coroutine.destroy();
    }

private:
    friend class RunningSequence;

    explicit TimedSequence(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

class TimedSequence::promise_type {
    struct Wait {
        bool isOver;
        Coroutine awaited;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(Coroutine) const noexcept {}
        void await_resume() const {
            if (awaited && awaited.promise().m_Failure) std::rethrow_exception(awaited.promise().m_Failure);
        }
    };

public:
    TimedSequence get_return_object() { return TimedSequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Failure = std::current_exception(); }

    Wait await_transform(Seconds seconds);
    Wait await_transform(Until& until);
    /// Runs the other sequence as a stretch of this one: it begins at once and is stopped with this one.
    Wait await_transform(TimedSequence& other);
    Wait await_transform(Until&&) = delete;
    Wait await_transform(TimedSequence&&) = delete;

private:
    friend class RunningSequence;

    RunningSequence* m_Run = nullptr;
    std::exception_ptr m_Failure;
};
