#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Track.h"

/// The tweens of a world. It updates them in the order in which they were started.
class TweenRunner {
public:
    Track& Add(std::unique_ptr<Track> track);
    /// Hands a track over to a timeline. None when it isn't running here.
    std::unique_ptr<Track> Take(const Track* track);
    /// Spares those that the callbacks of the killed ones start.
    void KillIf(const std::function<bool(const Entity& target)>& isToGo, Completion completion);

    void Update(float frameTime);
    int Count() const;

private:
    std::vector<std::unique_ptr<Track>> m_Tracks;  ///< With gaps where tracks were taken, until the next update.
};
