/*
 * Sends a dart over an arc through a peak halfway to its target. The sound plays at the call, even
 * when a delay holds back the flight.
 */
#include "puzzle/board/GridBlockerDart.h"

#include "core/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "puzzle/colors/ModelMaterialController_LevelElement.h"

void GridBlockerDart::SetupMaterial() { m_ModelMaterialController->SetupMaterial(m_Color); }

void GridBlockerDart::FireToTarget(Vec3 target, float delay, Action onComplete) {
    Kestrune::Core::AudioManager::PlayOneShot("Rocket");
    // Scaling to zero hides the dart during the delay while its object stays active.
    Object().SetLocalScale(0);

    const Vec3 start = Object().Position();
    Vec3 peak = Lerp(start, target, 0.5f);
    // This is a height in the world, not above the start: at the default setting, a distance of 6
    // puts the peak at y = 6.
    peak.y = glm::distance(start, target) * m_JumpHeight;
    Tween::FollowAtSpeed(Object(), {.points = {start, peak, target}, .lookAhead = 0.01f}, m_Speed)
        .Eased(Ease::Linear)
        .Delayed(delay)
        .OnStart([this] { Object().SetLocalScale(1); })
        .OnComplete([this, onComplete = std::move(onComplete)] {
            Object().SetActive(false);
            Invoke(onComplete);
        });
}
