#pragma once

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/World.h"

/// Plays its object's particle system after a random wait, which keeps a row of like effects out of step.
class ParticlePlayOnCreate : public Component {
public:
    float m_MaxDelay = 0;

    void OnCreated() override {
        const Ref<ParticleSystem> particles = Object().Get<ParticleSystem>();
        if (particles) CallAfter(GetWorld().GetRandom().Range(0.f, m_MaxDelay), [particles] { particles->Play(); });
    }
};
