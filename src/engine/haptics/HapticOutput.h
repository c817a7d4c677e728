#pragma once

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Something that can vibrate.
class HapticOutput {
public:
    virtual ~HapticOutput() = default;

    /// Takes the place of whatever is playing.
    virtual void Play(HapticPreset preset) = 0;
    /// Called every frame, for a device that has to be given a pattern pulse by pulse.
    virtual void Advance(float /*seconds*/) {}
};
