/*
 * Gathers the barriers of its colour at set-up and, on the first touch, fires one dart at each of
 * their sections and destroys itself. The darts land after the key has gone, so their callbacks
 * hold the barrier and section and never the key. Initialize has to run before a touch, as it
 * fills the list of targets.
 */
#include "puzzle/board/GridBlockerKey.h"

#include "puzzle/board/GridBlocker.h"
#include "puzzle/board/GridBlockerDart.h"
#include "puzzle/board/GridBlockerSection.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/colors/ModelMaterialController_LevelElement.h"

namespace {

constexpr float c_BobHeight = 0.5f;
constexpr float c_BobDuration = 1;
constexpr float c_BobStagger = 0.1f;

}  // namespace

void GridBlockerKey::OnTriggerEntered(Collider& /*other*/) {
    // A second touch, or a second collider, must not fire again.
    if (!m_IsUnlocked) UnlockGridBlockers();
}

void GridBlockerKey::Initialize() {
    // Barriers must already stand under the same parent, and have their colour, when this runs;
    // later ones are not found.
    m_TargetGridBlockers = Object().Parent()->GetAllInTree<GridBlocker>();
    std::erase_if(m_TargetGridBlockers, [this](Ref<GridBlocker> blocker) { return blocker->m_Color != m_Color; });
    Animate();
    SetupMaterial();
}

void GridBlockerKey::SetupMaterial() { m_ModelMaterialController->SetupMaterial(m_Color); }

void GridBlockerKey::UnlockGridBlockers() {
    m_IsUnlocked = true;
    // Raised while the key still exists, because listeners receive a reference to it.
    GridObjectRemoved();

    GridManager& board = *Object().GetInAncestors<GridManager>();
    float delay = 0;
    for (const Ref<GridBlocker>& blocker : m_TargetGridBlockers) {
        // A barrier may have gone since set-up.
        if (!blocker || blocker->IsRemoved()) continue;
        for (const Ref<GridBlockerSection>& section : blocker->m_GridBlockerSections) {
            GridBlockerDart& dart = *board.BorrowFlyer("Dart").Get<GridBlockerDart>();
            dart.m_Color = m_Color;
            dart.SetupMaterial();
            dart.Object().SetPosition(Object().Position());
            dart.FireToTarget(section->Object().Position(), delay, [blocker, section] {
                // Checked on landing, since the section may vanish while the dart is in the air.
                if (section) blocker->DartHitSection(*section);
            });
            // Runs on from one barrier to the next: with two barriers of three sections and the
            // default 0.05 s, the last dart waits 0.25 s.
            delay += m_DartFireDelay;
        }
    }
    Object().Destroy();
}

void GridBlockerKey::DartHitsSection(GridBlockerDart& /*dart*/, GridBlocker& blocker, GridBlockerSection& section) {
    blocker.DartHitSection(section);
}

void GridBlockerKey::Animate() {
    // A second set-up starts over, or the key would spin twice as fast and its rockets would climb.
    Tween::KillAllInTree(Object());
    // Linear easing and incremental loops join the turns without a pause or a jump.
    Tween::Spin(*m_ModelTransform, c_Up, 360, m_RotateTime).Eased(Ease::Linear).Looped(Loop::Incremental);
    for (std::size_t i = 0; i < m_RocketsTransforms.size(); ++i) {
        Transform& rocket = *m_RocketsTransforms[i];
        // Only the first run records where a rocket rests. Later runs must reuse that, because a
        // rocket stopped in mid-bob is no longer there.
        if (i == m_RocketRests.size()) m_RocketRests.push_back(rocket.LocalPosition());
        rocket.SetLocalPosition(m_RocketRests[i]);
        // Each rocket starts 0.1 s after the one before it, so they bob as a wave.
        Tween::MoveLocal(rocket, Axis::Y, c_BobHeight, c_BobDuration)
            .Relative()
            .Eased(Ease::InOutSine)
            .Delayed(c_BobStagger * static_cast<float>(i))
            .Looped(Loop::ThereAndBack);
    }
}
