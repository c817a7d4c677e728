/*
 * Puts an override into the stage's list while it is enabled, the newest at the end.
 */
#include "engine/graphics/EnvironmentOverride.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

void EnvironmentOverride::OnEnabled() { GetWorld().GetStage().m_Overrides.push_back(this); }

void EnvironmentOverride::OnDisabled() { std::erase(GetWorld().GetStage().m_Overrides, this); }
