#pragma once

#include "engine/services/Attribution.h"

/// Records its start, and every pause and return after it, in the service log.
class LocalAttribution final : public Attribution {
public:
    void AddTracker(SceneObject& host) override;
    void Start(const AttributionConfiguration& configuration) override;
};
