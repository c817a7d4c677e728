#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/TimedSequence.h"

class Component;
class World;

/// A timed sequence that was started, with the sequences it awaits and the wait that it stands in.
class RunningSequence final : public Referent {
public:
    RunningSequence(const World& world, const Component& host, TimedSequence root);

    /// Resumes it when its wait is over.
    void Update();
    /// Runs it up to its next wait.
    void Resume();
    /// Its frames stay until the runner frees them, so this is safe from inside the sequence too.
    void Stop() { Retire(); }
    bool HasEnded() const { return IsRetired(); }
    bool IsHostedBy(const Component& host) const { return m_Host == &host; }

private:
    friend class TimedSequence::promise_type;

    void BeginWait(float seconds, const Until* until);
    void Push(TimedSequence& sequence);

    const World& m_World;
    const Component* m_Host;
    TimedSequence m_Root;
    std::vector<TimedSequence::Coroutine> m_Stack;  ///< The root first, then what each one awaits.

    std::uint64_t m_WaitFrame = 0;
    double m_WakeTime = 0;
    const Until* m_Until = nullptr;  ///< Lives in the frame of the sequence that waits for it.
};
