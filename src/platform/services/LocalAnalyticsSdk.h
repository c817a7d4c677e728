#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsSdk.h"

/// Writes the events to the service log. Those that come before `Initialize` wait for it.
class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    void Initialize() override;
    void CustomEvent(const std::string& name, const std::string& parameters) override;

private:
    bool m_IsInitialized = false;
    std::vector<std::pair<std::string, std::string>> m_Early;
};
