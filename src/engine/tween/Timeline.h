#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Track.h"

/// The track behind a `TweenSequence`: it plays other tracks, each from its own start time.
class Timeline final : public Track {
public:
    explicit Timeline(Entity& target) : Track(target, 0) { m_Curve = Ease::Linear; }

    void Append(std::unique_ptr<Track> track);
    void Join(std::unique_ptr<Track> track);

private:
    struct Entry {
        float start;
        std::unique_ptr<Track> track;
    };

    void Apply(float progress) override;
    void NextRound(bool isShifted) override;
    void Ended() override;

    std::vector<Entry> m_Entries;
    float m_LastStart = 0;
    float m_ShownTime = 0;
};
