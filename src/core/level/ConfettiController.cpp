/*
 * Gathers the object's particle systems once and starts that same list on each play; later
 * additions wait for another Initialize.
 */
#include "core/level/ConfettiController.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Kestrune::Core {

void ConfettiController::Initialize() { particleSystems = Object().GetAllInTree<ParticleSystem>(); }

void ConfettiController::StartPlay() {
    for (const Ref<ParticleSystem>& system : particleSystems) system->Play();
}

}  // namespace Kestrune::Core
