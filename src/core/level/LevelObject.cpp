#include "core/level/LevelObject.h"

#include "core/level/HardLevelModule.h"
#include "engine/tween/Tween.h"

namespace Kestrune::Core {

void LevelObject::Initialize(bool isHardLevel, bool /*isInstant*/) {
    if (m_HardLevelModule) m_HardLevelModule->Initialize(isHardLevel);
}

void LevelObject::UnloadLevel(const Action& onUnloaded, bool /*isInstant*/) {
    // `onUnloaded` makes the next level, and both levels use the same static events: this one must neither answer nor
    // raise them for the rest of the frame. Tweens run on inactive objects, so they have to go too.
    Object().SetActive(false);
    Tween::KillAllInTree(Object());
    Invoke(onUnloaded);
    Object().Destroy();
}

}  // namespace Kestrune::Core
