/*
 * Plays child tracks by handing each its own local time, forwards or, on the way back of a loop,
 * backwards. Children are nested, so they survive completion and can be rewound for another round.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>

void Timeline::Append(std::unique_ptr<Track> track) {
    // Appending 2 s, joining 3 s and appending again gives the starts 0, 0 and 3.
    m_LastStart = m_Length;
    Join(std::move(track));
}

void Timeline::Join(std::unique_ptr<Track> track) {
    if (!track) return;
    track->m_IsNested = true;
    m_Length = std::max(m_Length, m_LastStart + track->TotalLength());
    m_Entries.push_back({m_LastStart, std::move(track)});
}

void Timeline::Apply(float progress) {
    const float time = progress * m_Length;
    const bool isForward = time >= std::exchange(m_ShownTime, time);
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count && !HasEnded(); ++i) {
        // Going back, later entries are undone first, so the earliest one has the last word on a
        // shared value.
        const Entry& entry = m_Entries[isForward ? i : count - 1 - i];
        Track& track = *entry.track;
        const float local = time - entry.start;
        if (isForward) {
            if (local >= -c_TimeTolerance && !track.IsComplete()) track.Seek(std::max(local, 0.f));
        } else if (local < track.TotalLength() && track.Time() > 0) {
            track.Seek(std::max(local, 0.f));
        }
    }
}

void Timeline::NextRound(bool isShifted) {
    // The next round then counts as forward from its first step.
    m_ShownTime = 0;
    for (const Entry& entry : m_Entries) entry.track->Rewind(isShifted);
}

void Timeline::Ended() {
    for (const Entry& entry : m_Entries) entry.track->Kill(Completion::Skip);
}
