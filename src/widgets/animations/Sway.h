#pragma once

#include <cmath>

#include "engine/scene/SceneObject.h"

/// Turns an interface element steadily, rocks it to and fro, or both. It costs nothing while the element is hidden.
class Sway final : public Component {
public:
    float m_TurnRate = 0;    ///< Degrees a second.
    float m_RockAngle = 0;   ///< Degrees to each side.
    float m_RockPeriod = 2;  ///< Seconds.

    void OnFrame() override {
        const double angle = m_TurnRate * Now() + m_RockAngle * std::sin(2 * c_Pi * Now() / m_RockPeriod);
        Object().SetLocalRotation(Euler(0, 0, static_cast<float>(std::fmod(angle, 360))));
    }
};
