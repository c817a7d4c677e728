#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "puzzle/board/EmergencyType.h"
#include "puzzle/board/GridObject.h"

class Animator;
class EmojiController;
class HiddenItemBox;
class MeshRenderer;
class VehicleAnimations;
class WaveFollower;

/// The side of a boat that is on the board. The board decides where it goes; this is how it gets there.
class GridItem : public GridObject {
public:
    /// A move off the board has ended; has begun.
    static inline StaticEvent<GridItem&> OnComplete;
    static inline StaticEvent<GridItem&> OnCompletePending;
    /// A move that was given an emergency target has ended.
    static inline StaticEvent<GridItem&, GridObject&> OnEmergencyResponse;
    static inline StaticEvent<GridItem&> OnSunk;

    EmergencyType m_Type = EmergencyType::NA;
    bool m_IsInteractable = true;
    AnimationCurve m_MoveCurve;
    float m_MoveDuration = 0.1f;              ///< Seconds per unit.
    std::string m_MoveAudio = "VehicleMove";  ///< Played on leaving the board.
    Ref<VehicleAnimations> m_VehicleAnimations;
    Ref<HiddenItemBox> m_HiddenItemBox;  ///< Absent on a boat that is never hidden.
    bool m_IsHidden = false;
    Ref<Transform> m_ModelParent;
    Ref<WaveFollower> m_AlignToWaves;
    Ref<SceneObject> m_TrailParticle;

    // For a crash. Each may be absent.
    Ref<Animator> m_Animator;
    Ref<EmojiController> m_EmojiController;
    Ref<MeshRenderer> m_VehicleRenderer;  ///< Blend shape 0 dents the bow, and 1 the stern.
    Ref<SceneObject> m_WreckedParticle;

    void OnDestroyed() override;

    /// Shows the cover or the model.
    void Initialize();

    /// Starts for the anchor `index`, unless a move is running. `isCompleted` says that this takes it off the board.
    /// True when it has any way to go.
    bool Move(Int2 index, bool isForward, bool isCompleted, Ref<GridObject> emergencyTarget = {},
              Action onComplete = {});
    /// Out of a dispenser, to a place in the world. A move cuts it short.
    void Glide(Vec3 position, Quat rotation, float seconds);
    /// Also in the frame of its arrival, when a key that it stopped on has yet to notice it.
    bool IsMoving() const { return m_Tween.IsRunning() || m_Glide.IsRunning() || m_ArrivalTime == Now(); }
    bool GetIsForward() const { return m_IsForward; }
    /// Lifts or lowers the model. Only the model rises: the hull still brushes the keys that it is carried over.
    void PickerMove(bool isActive);
    /// Takes it out of play where it is: it stops, and takes no tap and no cell.
    void Sink();
    bool IsSunk() const { return m_IsSunk; }
    void Crash();

    void Reveal();
    void Hide();
    bool IsHidden() const { return m_IsHidden; }
    void SetHidden(bool isHidden) { m_IsHidden = isHidden; }

    void ActivateAlignToWaves(bool isActive);
    void StartMovingAnimation();
    void StopMovingAnimation();
    void TryMovingAnimation();

private:
    TimedSequence DriveSequence(float delay, bool isCompleted);
    TimedSequence CrashSequence();
    void MoveEnd(bool isCompleted, Ref<GridObject> emergencyTarget, bool moved);
    void EndGlide();
    void DisableCollider();

    Vec3 m_LastTarget = c_Zero;
    Tween m_Tween;
    double m_ArrivalTime = -1;
    Tween m_Glide;
    Quat m_GlideRotation = c_NoRotation;
    Tween m_RevealSequence;
    bool m_IsForward = false;
    bool m_IsSunk = false;
};
