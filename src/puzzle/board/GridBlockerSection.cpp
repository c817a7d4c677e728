/*
 * Breaks one section of a barrier: it plays a randomly chosen sound, places a pooled particle
 * where the section stands, runs the caller's callback and hides the section.
 */
#include "puzzle/board/GridBlockerSection.h"

#include "core/AudioManager.h"
#include "core/PoolScript.h"
#include "engine/scene/World.h"
#include "puzzle/colors/ModelMaterialController_LevelElement.h"

Ref<PoolScript> GridBlockerSection::m_Pool() { return PoolScript::Instance(); }

void GridBlockerSection::SetupMaterial() { m_ModelMaterialController->SetupMaterial(m_Color); }

void GridBlockerSection::DartHit(const Action& onBroken) {
    Kestrune::Core::AudioManager::PlayOneShot(fmt::format("BoxBreak{}", GetWorld().GetRandom().Range(1, 4)));
    m_Pool()->GetPooledObject("BoxBreakParticle").SetPosition(Object().Position());
    // For the barrier's last hit, this is what removes the whole barrier.
    Invoke(onBroken);
    Object().SetActive(false);
}
