#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/AnimationCurve.h"

/// The boat picker's helicopter. Its parent's frame must be the board's.
class BoatPickerHeli : public Component {
public:
    float m_InitialY = 0;         ///< Its height at its start step, to which it climbs with a boat.
    float m_MoveSpeed = 5;        ///< Units per second, to the boat and home again.
    AnimationCurve m_MoveCurve;   ///< Of the carry.
    float m_MoveDuration = 0.1f;  ///< Seconds per unit of the carry.

    void OnStart() override;

    void MoveToBoat(Vec3 target, Quat heading, Action onComplete);
    /// The carry, to a place on the board. True when it has any way to go.
    bool Move(Vec3 indexPosition, Action onComplete);
    void MoveToBase(Vec3 target, Quat heading, Action onComplete);

private:
    /// Turns to `heading` for a quarter of the flight, beginning at the share `turnStart` of it.
    void Fly(Vec3 target, Quat heading, float turnStart, Action onComplete);
};
