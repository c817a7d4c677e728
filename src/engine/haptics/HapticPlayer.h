#pragma once

#include "engine/haptics/HapticOutput.h"

/// Plays the vibration presets, behind the one switch that mutes them all.
class HapticPlayer {
public:
    explicit HapticPlayer(HapticOutput* output) : m_Output(output) {}

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    void Play(HapticPreset preset) {
        if (m_Output && m_IsEnabled) m_Output->Play(preset);
    }
    void Step(float frameTime) {
        if (m_Output) m_Output->Advance(frameTime);
    }

private:
    HapticOutput* m_Output;
    bool m_IsEnabled = true;
};
