#pragma once

#include <string>

#include "engine/services/AnalyticsData.h"
#include "engine/services/Service.h"

struct PublisherEvent {
    std::string operation;
    AnalyticsData arguments;
    AnalyticsData globalParameters;  ///< As they stood when the event was reported.
    AnalyticsData cohorts;           ///< Likewise.
};

/// The publisher's event scheduler.
class Publisher : public Service<Publisher> {
public:
    /// Delivers the event at once, or queues it until the publisher is ready. The order is kept and nothing is lost.
    virtual void Schedule(PublisherEvent event) = 0;
};
