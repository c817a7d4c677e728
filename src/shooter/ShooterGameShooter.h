#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

class RigidBody;

class ShooterGameShooter : public Component {
public:
    static constexpr float c_BallSize = 0.3f;
    static constexpr float c_BallSpeed = 100;
    /// A ball this far from where it was thrown has left the stall for good.
    static constexpr float c_PlayRadius = 60;
    /// A ball slower than this for `c_RestTime` seconds lies where it is for good.
    static constexpr float c_RestSpeed = 0.2f;
    static constexpr float c_RestTime = 1;

    MaterialPtr m_BallMaterial;  ///< None is plain white.
    float m_BallBounce = 0.07f;  ///< Low, so that a ball comes back slowly enough to be seen.

    /// From the main camera, through the pointer.
    void ShootBall();
    /// Takes away the balls that are out of play, so that however long one plays, the balls in the scene are only
    /// those still on their way.
    void OnFrame() override;

private:
    struct Ball {
        Ref<RigidBody> body;
        Vec3 origin;
        float stillFor = 0;
    };

    bool IsOutOfPlay(Ball& ball) const;

    std::vector<Ball> m_Balls;
};
