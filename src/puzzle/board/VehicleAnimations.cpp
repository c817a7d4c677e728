/*
 * Runs a boat model's animations as one tween sequence at a time. Each animation gets its sequence
 * from `Restart`, which kills the one before and undoes the forward shift of a bump that was cut
 * short. `StartMoving` leads into `IdleMoving`, which loops until something replaces it, while
 * `TryMoving` and `StopMoving` end with the model level at height 0.
 */
#include "puzzle/board/VehicleAnimations.h"

#include "core/AudioManager.h"
#include "engine/scene/World.h"

void VehicleAnimations::StartMoving() {
    PlayMotor();
    Restart()
        .Append(Pitch(-20 * m_AngleMultiplier, 0.2f).Eased(Ease::OutBack))
        .Join(Heave(-0.12f * m_AngleMultiplier, 0.2f))
        .OnComplete([this] { IdleMoving(); });
}

void VehicleAnimations::IdleMoving() {
    Restart()
        .Append(Pitch(-10, 1))
        .Append(Pitch(-8, 1))
        .Join(Heave(-0.05f, 0.6f))
        .Append(Heave(0, 0.6f))
        .Looped(Loop::ThereAndBack);
}

void VehicleAnimations::TryMoving() {
    PlayMotor();
    m_MoveSequence.Kill(Completion::Complete);
    // Completing one animation may have started the next, which this kills in turn.
    const TweenSequence bump = Restart();

    Transform& model = *m_AnimationTransform;
    // Read only after `Restart` has put z back. Otherwise a bump cut short at 0.1 past its rest
    // could make that the new rest, and repeated bumps would creep forward.
    const Vec3 rest = model.LocalPosition();
    m_RestingZ = rest.z;
    model.SetLocalRotation(Euler(-15 * m_AngleMultiplier, 0, 0));
    model.SetLocalPosition({rest.x, -0.12f * m_AngleMultiplier, rest.z + 0.2f});
    bump.Append(Pitch(10 * m_AngleMultiplier, 0.2f))
        .Join(Heave(0.12f * m_AngleMultiplier, 0.2f))
        .Join(Tween::MoveLocal(model, Axis::Z, rest.z, 0.25f).Eased(Ease::Linear))
        .Append(Pitch(0, 0.2f))
        .Join(Heave(0, 0.2f));
}

void VehicleAnimations::StopMoving() {
    Restart()
        .Append(Pitch(10 * m_AngleMultiplier, 0.05f))
        .Join(Heave(0.2f, 0.05f))
        .Append(Pitch(0, 0.35f))
        .Join(Heave(0, 0.35f));
}

TweenSequence VehicleAnimations::Restart() {
    m_MoveSequence.Kill();
    // The exchange empties the stored z as it reads it, so each bump is undone at most once.
    // Height and tilt stay as they are, and the next tweens start from there.
    if (const auto restingZ = std::exchange(m_RestingZ, std::nullopt)) {
        const Vec3 position = m_AnimationTransform->LocalPosition();
        m_AnimationTransform->SetLocalPosition({position.x, position.y, *restingZ});
    }
    return m_MoveSequence = Tween::Sequence(*this);
}

void VehicleAnimations::PlayMotor() {
    Random& random = GetWorld().GetRandom();
    const std::string clip = fmt::format("VehicleMove{}", random.Range(1, 5));
    Kestrune::Core::AudioManager::PlayOneShot(clip, random.Range(0.9f, 1.1f));
}

Tween VehicleAnimations::Pitch(float degrees, float seconds) {
    return Tween::RotateLocal(*m_AnimationTransform, Euler(degrees, 0, 0), seconds).Eased(Ease::Linear);
}

// The height is absolute in the parent's space and not an offset, which is why the model has to
// rest at 0.
Tween VehicleAnimations::Heave(float height, float seconds) {
    return Tween::MoveLocal(*m_AnimationTransform, Axis::Y, height, seconds);
}
