#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// Plays a particle effect and its sub-effects in one colour, and removes its object when the longest has finished.
class CustomParticleController : public Component {
public:
    Ref<ParticleSystem> m_Particle;
    std::vector<Ref<ParticleSystem>> m_SubParticles;

    /// Only the main effect takes the material. `radius` multiplies every start speed.
    void Initialize(MaterialPtr material, Color color, float radius);
    void PlayParticle();
    void StopParticle();

private:
    std::vector<Ref<ParticleSystem>> Effects() const;
};
