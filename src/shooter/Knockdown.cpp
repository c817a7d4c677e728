/*
 * Plays a fall animation and sparks when its own object is hit.
 */
#include "shooter/Knockdown.h"

#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "shooter/ShooterGameTarget.h"

void Knockdown::OnCreated() { ShooterGameTarget::OnHit.Subscribe(this, &Knockdown::OnTargetHit); }

void Knockdown::OnTargetHit(SceneObject& target, Vec3 point) {
    // `OnHit` is static, so hits on other targets arrive here too.
    if (&target != &Object()) return;
    m_Animator->Play(c_FallState);
    m_Sparks->Object().SetPosition(point);
    m_Sparks->Play();
}
