/*
 * Sorts each tap by whether the object under it carries a target, and raises one of two static
 * events accordingly.
 */
#include "shooter/ShooterGameInput.h"

#include "core/HapticManager.h"
#include "engine/scene/SceneObject.h"
#include "shooter/ShooterGameTarget.h"

using namespace Kestrune::Core;

bool ShooterGameInput::GetItem(Ref<SceneObject> hit, Ref<ShooterGameTarget>& target) {
    // A null `hit` counts as no target.
    target = hit ? hit->Get<ShooterGameTarget>() : nullptr;
    return static_cast<bool>(target);
}

void ShooterGameInput::OnTap(Ref<SceneObject> hit) {
    if (Ref<ShooterGameTarget> target; GetItem(hit, target)) {
        HapticManager::SetVibration(Haptics::LightImpact);
        OnInput.Raise(*target);
    } else {
        OnInputNull.Raise();
    }
}
