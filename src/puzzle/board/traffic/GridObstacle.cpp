/*
 * Shows an incident's icon for a while at the start and again on request, and shrinks props and
 * floor away when they are no longer wanted. Whatever shrinks is also deactivated at the end, and
 * `IconPop` relies on that to tell whether the icon is still showing.
 */
#include "puzzle/board/traffic/GridObstacle.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float c_FloorFadeDuration = 1;

Tween ShrinkAway(Transform& target, float seconds) {
    return Tween::Scale(target, 0, seconds).OnComplete([&target] { target.Object().SetActive(false); });
}

}  // namespace

void GridObstacle::OnStart() {
    if (m_EmergencyIcon) IconFadeOut(m_DisplayDuration);
    if (m_FloorModel) m_FloorModel->SetLocalScale(Vec3(m_Size.x, 1, m_Size.y));
}

void GridObstacle::IconPop() {
    if (!m_EmergencyIcon || m_EmergencyIcon->Object().IsActive()) return;
    m_EmergencyIcon->Object().SetActive(true);
    Tween::Scale(*m_EmergencyIcon, 1, m_PopDuration).Eased(m_IconPopCurve);
    // The delay runs from now, so it includes the pop: by default 1 + 3 seconds, then 0.75 to
    // shrink.
    IconFadeOut(m_PopDuration + m_PopDisplayDuration);
}

// Needs an icon, so callers check for one first.
void GridObstacle::IconFadeOut(float delay) { ShrinkAway(*m_EmergencyIcon, m_ScaleDuration).Delayed(delay); }

void GridObstacle::DisableProps() {
    for (const Ref<ParticleSystem>& particles : m_ParticlesToDisable) particles->Stop();
    for (const Ref<Transform>& prop : m_PropsToDisable) ShrinkAway(*prop, m_ScaleDuration);
}

void GridObstacle::DisableFloorModel() {
    if (m_FloorModel) ShrinkAway(*m_FloorModel, c_FloorFadeDuration).Eased(Ease::InOutSine);
}
