/*
 * Turns the newest touch that began off the interface into a camera ray and reports the object it
 * meets.
 */
#include "core/TapInput.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace Kestrune::Core {

Ray TapInput::GetRay(Vec2 position) const { return Camera::Main(GetWorld())->ScreenPointToRay(position); }

bool TapInput::IsPositionUnobstructed(Vec2 position) const { return !GetWorld().GetInterface().Raycast(position); }

void TapInput::OnFrame() {
    const auto touches = GetWorld().GetInput().Touches();
    // The search runs from the back. A new touch on the interface doesn't end it, so an earlier
    // one may still count.
    const auto tap = std::find_if(touches.rbegin(), touches.rend(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && IsPositionUnobstructed(touch.position);
    });
    if (tap == touches.rend()) return;

    const LayerMask layers = m_IsFocusActive ? m_FocusLayer : m_DefaultLayer;
    const auto hit = GetWorld().GetPhysics().Raycast(GetRay(tap->position), c_RayLength, layers);
    // A miss is reported too, so an override must check `hit` before using it.
    OnTap(hit ? hit->object : Ref<SceneObject>());
}

}  // namespace Kestrune::Core
