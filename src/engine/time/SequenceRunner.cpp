/*
 * Keeps sequences in starting order and frees the ended ones in a separate step, since one that
 * stops itself is still executing.
 */
#include "engine/time/SequenceRunner.h"

#include <algorithm>

SequenceHandle SequenceRunner::Start(const Component& host, TimedSequence sequence) {
    // The reference outlives a growing vector because each run has its own allocation.
    RunningSequence& run =
        *m_Sequences.emplace_back(std::make_unique<RunningSequence>(m_World, host, std::move(sequence)));
    run.Resume();
    return SequenceHandle(run);
}

void SequenceRunner::StopAll(const Component& host) {
    for (const auto& run : m_Sequences) {
        if (run->IsHostedBy(host)) run->Stop();
    }
}

void SequenceRunner::Update() {
    // The count is taken first, so sequences started during this loop are not updated by it.
    const std::size_t count = m_Sequences.size();
    for (std::size_t i = 0; i < count; ++i) m_Sequences[i]->Update();
}

void SequenceRunner::FreeEnded() {
    std::erase_if(m_Sequences, [](const auto& run) { return run->HasEnded(); });
}

int SequenceRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(m_Sequences, [](const auto& run) { return !run->HasEnded(); }));
}
