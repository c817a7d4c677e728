#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

namespace Kestrune::Core {

/// Plays the particle systems that were active on and below its object when it was created.
class ConfettiController : public Component {
public:
    void Initialize();
    void PlayConfetti() { StartPlay(); }
    void StartPlay();

    void OnCreated() override { Initialize(); }

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace Kestrune::Core
