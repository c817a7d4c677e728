#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

class ShooterGameShooter : public Component {
public:
    static constexpr float c_BallSize = 0.3f;
    static constexpr float c_BallSpeed = 100;

    MaterialPtr m_BallMaterial;  ///< None is plain white.
    float m_BallBounce = 0.07f;  ///< Low, so that a ball comes back slowly enough to be seen.

    /// From the main camera, through the pointer. Balls are never destroyed, so a level should leave them nowhere to
    /// rest: one that has fallen out of the world is neither simulated nor drawn.
    void ShootBall();
};
