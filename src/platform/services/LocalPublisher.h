#pragma once

#include <vector>

#include "engine/services/Publisher.h"

/// Writes the publisher's events to the service log, from a moment after the start.
class LocalPublisher final : public Publisher {
public:
    float m_StartUpTime = 0.3f;  ///< Seconds.

    void OnStart() override;
    /// A game that closes before the publisher is ready loses nothing.
    void OnDestroyed() override { Release(); }

    void Schedule(PublisherEvent event) override;

private:
    void Release();

    bool m_IsReady = false;
    std::vector<PublisherEvent> m_Queue;
};
