#pragma once

#include "engine/graphics/Environment.h"
#include "engine/scene/Component.h"

/// Replaces the stage's light and sea while it runs. Of several, the one enabled last holds.
class EnvironmentOverride : public Component {
public:
    Environment m_Environment;

    void OnEnabled() override;
    void OnDisabled() override;
};
