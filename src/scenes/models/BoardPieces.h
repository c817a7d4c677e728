#pragma once

#include "engine/base/Math.h"
#include "scenes/models/Paint.h"

class ParticleSystem;
class SceneObject;

namespace Models {

/// Fills a locked cell with rocks or an islet, as `cell` decides. `parent` is in the board's frame.
void AddRock(SceneObject& parent, Int2 cell);

/// One section of a barrier.
PaintSlots AddCrate(SceneObject& root);

/// Splinters and spray, which play whenever `root` is activated.
void AddCrateBurst(SceneObject& root);
inline constexpr float c_CrateBurstSeconds = 1;

struct KeyBuoy {
    Ref<SceneObject> model;  ///< To spin.
    std::vector<Ref<SceneObject>> rockets;
    PaintSlots paint;
};

KeyBuoy AddKeyBuoy(SceneObject& root);

/// A rocket that flies along +z and trails smoke.
PaintSlots AddDart(SceneObject& root);

struct Boathouse {
    Ref<SceneObject> labelPlace;  ///< Just over the round sign on the roof, which is 0.58 across.
    Ref<SceneObject> boatStart;
};

/// One cell wide and two long about the middle of `root`, open towards +z.
Boathouse AddBoathouse(SceneObject& root);

/// `root` is its hook. The body hangs high enough above that to clear a lifted boat, and the rotor turns by itself.
void AddHelicopter(SceneObject& root);

}  // namespace Models
