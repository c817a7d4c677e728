#pragma once

#include <memory>
#include <vector>

#include "engine/time/RunningSequence.h"

/// The timed sequences of a world. It resumes them in the order in which they were started.
class SequenceRunner {
public:
    explicit SequenceRunner(const World& world) : m_World(world) {}

    SequenceHandle Start(const Component& host, TimedSequence sequence);
    void StopAll(const Component& host);
    void Update();
    /// Never from inside a sequence.
    void FreeEnded();

    int Count() const;

private:
    const World& m_World;
    std::vector<std::unique_ptr<RunningSequence>> m_Sequences;
};
