#pragma once

#include "core/SingletonBehaviour.h"

namespace Kestrune::Core {

enum class Haptics {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// Vibrates on request, but not too often. The player's on/off switch is the world's `HapticPlayer`.
class HapticManager : public SingletonBehaviour<HapticManager> {
public:
    /// A request that comes due sooner than this many seconds after the last accepted one is dropped.
    static constexpr double s_HapticInterval = 0.15;

    /// Does nothing while there is no instance.
    static void SetVibration(Haptics hapticType, float delay = 0);
    void SetVibrationSequence(Haptics hapticType, float delay);

private:
    TimedSequence PlayHaptic(Haptics hapticType, float delay);

    static inline WorldLocal<double> s_InitialTime;  ///< When the last request was accepted.
};

}  // namespace Kestrune::Core
