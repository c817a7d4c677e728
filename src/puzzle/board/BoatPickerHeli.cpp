/*
 * Flies a helicopter in three legs: to a boat, across the board with it, and home. The first and
 * last share Fly, which times the flight by distance and speed, while Move runs a separate tween
 * for each axis. Each leg reports its end through its callback. OnStart must run before Move,
 * which climbs to the height recorded there.
 */
#include "puzzle/board/BoatPickerHeli.h"

#include "core/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float c_FlightHeight = 1;
constexpr float c_TurnShare = 0.25f;
constexpr float c_ClimbDuration = 0.15f;
constexpr float c_ShortestCarry = 0.1f;

}  // namespace

void BoatPickerHeli::OnStart() { m_InitialY = Object().Position().y; }

void BoatPickerHeli::MoveToBoat(Vec3 target, Quat heading, Action onComplete) {
    Kestrune::Core::AudioManager::PlayOneShot("Heli");
    Object().SetRotation(LookRotation(target - Object().Position()));
    // Starts the turn at 0.75, so it fills the last quarter: a flight of 4 s turns from 3 s to 4
    // s. MoveToBase passes 0 and turns first.
    Fly(target, heading, 1 - c_TurnShare, std::move(onComplete));
}

bool BoatPickerHeli::Move(Vec3 indexPosition, Action onComplete) {
    Tween::Move(Object(), Axis::Y, m_InitialY, c_ClimbDuration).Eased(Ease::InOutSine);
    // Any height still to climb counts as distance, so a carry straight up also takes time. At the
    // default rate, 5 units take 0.5 s.
    const float distance = glm::distance(Object().LocalPosition(), Vec3(indexPosition.x, m_InitialY, indexPosition.z));
    const float duration = distance * m_MoveDuration;
    Tween::MoveLocal(Object(), Axis::Z, indexPosition.z, duration).Eased(m_MoveCurve);
    // Both horizontal tweens last equally long, so one callback covers the pair. The climb isn't
    // waited for.
    Tween::MoveLocal(Object(), Axis::X, indexPosition.x, duration).Eased(m_MoveCurve).OnComplete(std::move(onComplete));
    return distance > c_ShortestCarry;
}

void BoatPickerHeli::MoveToBase(Vec3 target, Quat heading, Action onComplete) {
    Fly(target, heading, 0, std::move(onComplete));
}

void BoatPickerHeli::Fly(Vec3 target, Quat heading, float turnStart, Action onComplete) {
    // Only the target's x and z matter; the flight always ends at the fixed height.
    target.y = c_FlightHeight;
    const float duration = glm::distance(Object().Position(), target) / m_MoveSpeed;
    Tween::Move(Object(), target, duration).Eased(Ease::InOutSine).OnComplete(std::move(onComplete));
    Tween::Rotate(Object(), heading, c_TurnShare * duration).Delayed(turnStart * duration).Eased(Ease::InOutSine);
}
