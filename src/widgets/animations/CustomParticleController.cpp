/*
 * Tints, scales and plays a main particle effect with its sub-effects, then schedules the object's
 * removal. The methods all loop over the list from `Effects`, main effect first.
 */
#include "widgets/animations/CustomParticleController.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

void CustomParticleController::Initialize(MaterialPtr material, Color color, float radius) {
    m_Particle->m_Material = std::move(material);
    float life = 0;
    for (const Ref<ParticleSystem>& effect : Effects()) {
        effect->m_StartColor = color;
        effect->m_Palette.clear();
        // Scales the stored range in place, so two calls with a radius of 2 give four times the
        // speed.
        effect->m_StartSpeed = {effect->m_StartSpeed.low * radius, effect->m_StartSpeed.high * radius};
        // A delay of 0.5 with a duration of 1 ends at 1.5 and outlasts an undelayed 1.2.
        life = std::max(life, effect->m_StartDelay + effect->m_Duration);
    }
    PlayParticle();
    Object().Destroy(life);
}

void CustomParticleController::PlayParticle() {
    for (const Ref<ParticleSystem>& effect : Effects()) effect->Play();
}

void CustomParticleController::StopParticle() {
    for (const Ref<ParticleSystem>& effect : Effects()) effect->Stop();
}

std::vector<Ref<ParticleSystem>> CustomParticleController::Effects() const {
    std::vector effects{m_Particle};
    effects.insert(effects.end(), m_SubParticles.begin(), m_SubParticles.end());
    return effects;
}
