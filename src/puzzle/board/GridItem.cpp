/*
 * Carries a boat through slides, glides, lifts, sinking, crashing and uncovering by starting
 * tweens and timed sequences whose endings finish the job. Move starts a slide and MoveEnd closes
 * it: a boat that left the board raises OnComplete and stays closed to taps, while one that stayed
 * reports its emergency target and opens again. Slides and glides have separate tween handles, and
 * a slide ends a running glide first. Wave following is off during glides and lifts, and sinking
 * turns it off for good.
 */
#include "puzzle/board/GridItem.h"

#include "core/AudioManager.h"
#include "core/HapticManager.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WaveFollower.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "puzzle/board/HiddenItemBox.h"
#include "puzzle/board/VehicleAnimations.h"
#include "puzzle/board/traffic/EmojiController.h"

using namespace Kestrune::Core;

namespace {

constexpr float c_ShortestMove = 0.1f;
constexpr float c_BrakeShare = 0.9f;  // Of a slide, after which it is heard to stop.
constexpr float c_LiftHeight = 2;
constexpr float c_LiftDuration = 0.15f;

}  // namespace

void GridItem::OnDestroyed() { Tween::KillAll(Object()); }

void GridItem::Initialize() {
    if (!m_HiddenItemBox) return;
    m_HiddenItemBox->Object().SetActive(m_IsHidden);
    m_ModelParent->Object().SetActive(!m_IsHidden);
}

bool GridItem::Move(Int2 index, bool isForward, bool isCompleted, Ref<GridObject> emergencyTarget, Action onComplete) {
    if (isCompleted) OnCompletePending.Raise(*this);
    if (m_Tween.IsRunning()) return false;
    // Ending the glide settles its rotation but leaves the position where it had got to, and the
    // slide starts from there.
    if (m_Glide.IsRunning()) EndGlide();

    m_IsForward = isForward;
    m_IsInteractable = false;
    if (isCompleted) {
        const float pitch = GetWorld().GetRandom().Range(0.9f, 1.f);
        const float volume = GetWorld().GetRandom().Range(0.7f, 0.8f);
        AudioManager::PlayOneShot(m_MoveAudio, pitch, volume);
        // Nothing beyond the board would uncover it, and its passengers cannot move while its model is put away: it
        // would never fill, nor leave the quay.
        Reveal();
    }

    // At 0.1 seconds per unit, a slide of 5 units takes 0.5 seconds and is heard to stop after
    // 0.45. The tween is started even for a blocked boat, so that MoveEnd runs and answers with a
    // honk.
    m_LastTarget = GetPivotPosition(index);
    const float distance = glm::distance(Object().LocalPosition(), m_LastTarget);
    const float duration = distance * m_MoveDuration;
    const bool moved = distance > c_ShortestMove;
    m_Tween = Tween::MoveLocal(Object(), m_LastTarget, duration).Eased(m_MoveCurve);
    m_Tween.OnComplete([this, isCompleted, emergencyTarget, moved, onComplete = std::move(onComplete)] {
        MoveEnd(isCompleted, emergencyTarget, moved);
        Invoke(onComplete);
    });
    if (moved) StartSequence(DriveSequence(c_BrakeShare * duration, isCompleted));
    return moved;
}

TimedSequence GridItem::DriveSequence(float delay, bool isCompleted) {
    StartMovingAnimation();
    co_await Seconds(delay);
    if (isCompleted) co_return;
    HapticManager::SetVibration(Haptics::RigidImpact);
    AudioManager::PlayOneShot("VehicleStop");
}

void GridItem::MoveEnd(bool isCompleted, Ref<GridObject> emergencyTarget, bool moved) {
    // The handle is empty from here on, but the arrival time keeps IsMoving true for the rest of
    // this frame.
    m_Tween = {};
    m_ArrivalTime = Now();
    if (isCompleted) {
        m_IsInteractable = false;
        // The keys on its last stretch notice it in the next frame. After that it must fire none from the lane.
        CallAfter(0, [this] { DisableCollider(); });
        OnComplete.Raise(*this);
        return;
    }
    if (moved) {
        StopMovingAnimation();
    } else {
        HapticManager::SetVibration(Haptics::RigidImpact);
        AudioManager::PlayOneShot("Honk");
        TryMovingAnimation();
    }
    if (emergencyTarget) OnEmergencyResponse.Raise(*this, *emergencyTarget);
    m_IsInteractable = true;
}

void GridItem::Glide(Vec3 position, Quat rotation, float seconds) {
    ActivateAlignToWaves(false);
    // Kept so that EndGlide can set the final rotation exactly, even when the glide is cut short.
    m_GlideRotation = rotation;
    m_Glide = Tween::Sequence(Object())
                  .Append(Tween::Move(Object(), position, seconds).Eased(Ease::InOutSine))
                  .Join(Tween::Rotate(Object(), rotation, seconds).Eased(Ease::InOutSine))
                  .OnComplete([this] {
                      EndGlide();
                      StopMovingAnimation();
                  });
}

void GridItem::EndGlide() {
    m_Glide.Kill();
    Object().SetRotation(m_GlideRotation);
    ActivateAlignToWaves(true);
}

void GridItem::PickerMove(bool isActive) {
    m_IsInteractable = false;
    if (isActive) {
        // EndGlide turns wave following on, so it has to come before the line that turns it off.
        if (m_Glide.IsRunning()) EndGlide();
        ActivateAlignToWaves(false);
        Tween::MoveLocal(*m_ModelParent, Axis::Y, c_LiftHeight, c_LiftDuration).Relative().Eased(Ease::InOutSine);
        return;
    }
    Tween::MoveLocal(*m_ModelParent, Axis::Y, 0, c_LiftDuration).Eased(Ease::InOutSine).OnComplete([this] {
        // The flag is read when the lowering ends, as the boat may have sunk in the meantime.
        ActivateAlignToWaves(!m_IsSunk);
        AudioManager::PlayOneShot("WaterSplash");
    });
}

// The flag is set before the rest, so that callbacks still to come can see it. The glide is killed
// directly, because EndGlide would turn wave following back on. OnSunk comes last, when the boat
// is already out of play, and GridManager then frees its cells.
void GridItem::Sink() {
    m_IsSunk = true;
    m_IsInteractable = false;
    m_Tween.Kill();
    m_Glide.Kill();
    StopAllSequences();
    DisableCollider();
    ActivateAlignToWaves(false);
    OnSunk.Raise(*this);
}

void GridItem::Crash() {
    m_Tween.Kill();
    StopAllSequences();
    if (m_Animator) m_Animator->SetTrigger("MoveEnd");
    AudioManager::Stop(m_MoveAudio);
    AudioManager::PlayOneShot("VehicleStop");
    if (m_EmojiController) m_EmojiController->StopEmojis();
    // Has to follow StopAllSequences, which would otherwise end the crash as well.
    StartSequence(CrashSequence());
}

TimedSequence GridItem::CrashSequence() {
    co_await Seconds(0.7f);
    AudioManager::PlayOneShot("Crash");
    if (m_WreckedParticle) m_WreckedParticle->SetActive(true);

    SceneObject& boat = Object();
    const Vec3 travel = NormalizedOrZero(m_LastTarget - boat.LocalPosition());
    const float skid = GetWorld().GetRandom().Range(0, 2) == 0 ? 15 : -15;
    Tween::Jump(boat, boat.Position() + boat.Right() / 4.f - travel, 1, 1, 0.5f);
    Tween::Spin(boat, c_Up, skid, 0.15f);
    if (!m_VehicleRenderer) co_return;
    MeshRenderer& hull = *m_VehicleRenderer;
    // Between unit vectors the distance is 0 when the boat was going bow first and 2 when it was
    // going stern first, so the end that led gets the dent.
    const int dent = glm::distance(travel, boat.Forward()) > 1 ? 1 : 0;
    Tween::Value(hull, hull.BlendShapeWeight(dent), 100, 0.15f,
                 [&hull, dent](float weight) { hull.SetBlendShapeWeight(dent, weight); });
}

void GridItem::Reveal() {
    // Clearing the flag in the same step makes repeated calls do nothing, and one move can touch a
    // boat from several cells.
    if (!std::exchange(m_IsHidden, false)) return;
    AudioManager::PlayOneShot("ClothOpen");
    if (!m_HiddenItemBox) return;
    m_HiddenItemBox->Open();

    SceneObject& model = m_ModelParent->Object();
    SceneObject& cover = m_HiddenItemBox->Object();
    // Flattened to zero height, the model grows once the cover has begun to open. The steps take
    // 0.25, 0.2, 0.75 and 0.15 seconds, so the cover is put away after 1.35.
    model.SetLocalScale(model.LocalScale() * Vec3(1, 0, 1));
    model.SetActive(true);
    m_RevealSequence = Tween::Sequence(*this)
                           .AppendInterval(0.25f)
                           .Append(Tween::Scale(model, 1, 0.2f))
                           .AppendInterval(0.75f)
                           .Append(Tween::Scale(cover, Axis::Y, 0, 0.15f))
                           .OnComplete([&cover] { cover.SetActive(false); });
}

void GridItem::Hide() {
    SceneObject& cover = m_HiddenItemBox->Object();
    Tween::KillAll(Object(), Completion::Complete);
    Tween::KillAll(*m_ModelParent, Completion::Complete);
    Tween::KillAll(cover);
    // Left running, the reveal would put the cover away again at its end.
    m_RevealSequence.Kill();

    m_IsHidden = true;
    cover.SetActive(true);
    cover.SetLocalScale(c_One);
    m_HiddenItemBox->Close();
    Tween::Scale(*m_ModelParent, 0, 0.25f);
}

void GridItem::ActivateAlignToWaves(bool isActive) {
    if (m_AlignToWaves) m_AlignToWaves->SetEnabled(isActive);
}

void GridItem::StartMovingAnimation() { m_VehicleAnimations->StartMoving(); }

void GridItem::StopMovingAnimation() { m_VehicleAnimations->StopMoving(); }

void GridItem::TryMovingAnimation() { m_VehicleAnimations->TryMoving(); }

void GridItem::DisableCollider() {
    if (const Ref<Collider> collider = Object().Get<Collider>()) collider->SetEnabled(false);
}
