/*
 * Queues events until the start-up time has passed, then writes the queue and every later event
 * straight to the service log. Schedule serves both callers and the draining of the queue.
 */
#include "platform/services/LocalPublisher.h"

#include "platform/services/ServiceLog.h"

void LocalPublisher::OnStart() {
    CallAfter(m_StartUpTime, [this] { Release(); });
}

void LocalPublisher::Schedule(PublisherEvent event) {
    if (!m_IsReady) {
        m_Queue.push_back(std::move(event));
        return;
    }
    AnalyticsData context;
    if (!event.globalParameters.Entries().empty()) context.Set("globals", event.globalParameters);
    if (!event.cohorts.Entries().empty()) context.Set("cohorts", event.cohorts);
    ServiceLog::Append(GetWorld(), "publisher", event.operation, event.arguments, context);
}

void LocalPublisher::Release() {
    // Must come before the loop, or Schedule would queue each event again. The exchange empties
    // the queue first, so a second Release, on destruction, writes nothing twice.
    m_IsReady = true;
    for (PublisherEvent& event : std::exchange(m_Queue, {})) Schedule(std::move(event));
}
