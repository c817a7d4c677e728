#pragma once

#include <cstdint>
#include <span>

#include "engine/haptics/HapticOutput.h"

/// Plays the presets on the first game controller that can rumble, and is still while none is plugged in.
class Rumble final : public HapticOutput {
public:
    struct Pulse {
        float start;  ///< Seconds into the preset.
        float length;
        float low;  ///< The strengths of the slow and of the fast motor, from 0 to 1.
        float high;
    };

    Rumble();
    ~Rumble() override;
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    void Play(HapticPreset preset) override;
    void Advance(float seconds) override;

private:
    void FindDevice();

    bool m_HasSubsystem;
    std::int32_t m_Device = -1;  ///< The instance id of the joystick that is held open.
    std::int32_t m_NewestExamined = -1;
    std::span<const Pulse> m_Pending;
    float m_Time = 0;
};
