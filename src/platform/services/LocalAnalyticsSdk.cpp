/*
 * Sends events straight to the service log once initialized, and until then queues them.
 */
#include "platform/services/LocalAnalyticsSdk.h"

#include "platform/services/ServiceLog.h"

void LocalAnalyticsSdk::Initialize() {
    m_IsInitialized = true;
    // The flag is set first, or the replayed events would be queued again. They go out in the
    // order they came.
    for (const auto& [name, parameters] : std::exchange(m_Early, {})) CustomEvent(name, parameters);
}

void LocalAnalyticsSdk::CustomEvent(const std::string& name, const std::string& parameters) {
    if (m_IsInitialized) {
        ServiceLog::Append(GetWorld(), "sdk", name, parameters);
    } else {
        m_Early.emplace_back(name, parameters);
    }
}
