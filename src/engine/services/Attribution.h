#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/services/Service.h"

struct AttributionConfiguration {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    Log::Level logLevel = Log::Level::Error;
    bool sendsInBackground = false;
};

/// Tells which campaign brought a player, and how long the player stays.
class Attribution : public Service<Attribution> {
public:
    /// Puts on `host` the component through which the service hears of pauses.
    virtual void AddTracker(SceneObject& host) = 0;
    virtual void Start(const AttributionConfiguration& configuration) = 0;
};
