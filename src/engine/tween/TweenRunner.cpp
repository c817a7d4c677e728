/*
 * Owns the running tweens and advances them once per update. A track that ends, is taken or loses
 * its target stays in the vector as a dead slot, so indices hold while callbacks add tracks. Only
 * Update removes such slots, after its loop.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace {

bool IsGone(const std::unique_ptr<Track>& track) { return !track || track->HasEnded() || !track->m_Target; }

}  // namespace

Track& TweenRunner::Add(std::unique_ptr<Track> track) { return *m_Tracks.emplace_back(std::move(track)); }

// Moving the pointer out leaves a null slot behind, which IsGone recognises.
std::unique_ptr<Track> TweenRunner::Take(const Track* track) {
    const auto owned = std::ranges::find(m_Tracks.rbegin(), m_Tracks.rend(), track, &std::unique_ptr<Track>::get);
    return owned == m_Tracks.rend() ? nullptr : std::move(*owned);
}

void TweenRunner::KillIf(const std::function<bool(const Entity&)>& isToGo, Completion completion) {
    // With the count fixed here, tracks that callbacks append are left alone. Indexing also
    // survives the reallocation an append may cause.
    const std::size_t count = m_Tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsGone(m_Tracks[i]) && isToGo(*m_Tracks[i]->m_Target)) m_Tracks[i]->Kill(completion);
    }
}

void TweenRunner::Update(float frameTime) {
    bool isAnyGone = false;
    const std::size_t count = m_Tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (IsGone(m_Tracks[i])) {
            isAnyGone = true;
            continue;
        }
        Track& track = *m_Tracks[i];
        if (track.m_IsPaused) continue;
        try {
            track.Seek(track.Time() + frameTime);
        } catch (const std::exception& failure) {
            Log::Write(Log::Level::Error, failure.what());
            track.Kill(Completion::Skip);
        }
    }
    // Tracks that ended during this pass wait for the next one.
    if (isAnyGone) std::erase_if(m_Tracks, IsGone);
}

int TweenRunner::Count() const { return static_cast<int>(m_Tracks.size() - std::ranges::count_if(m_Tracks, IsGone)); }
