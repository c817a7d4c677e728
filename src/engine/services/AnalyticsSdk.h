#pragma once

#include <string>

#include "engine/services/Service.h"

/// Takes named events, each with one parameter text.
class AnalyticsSdk : public Service<AnalyticsSdk> {
public:
    virtual void Initialize() = 0;
    virtual void CustomEvent(const std::string& name, const std::string& parameters) = 0;
};
