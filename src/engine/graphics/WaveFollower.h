#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// While it is enabled, the meshes on and below its object ride the sea's swell. Only their drawing moves: transforms
/// and colliders stay where they are, and a frame costs nothing.
class WaveFollower : public Component {
public:
    float m_Bob = 1;   ///< Times the swell's height.
    float m_Tilt = 2;  ///< Times the swell's slope.

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// From where things stand in the world to where they are drawn. It eases in and out when switched.
    Mat4 Displacement() const;

private:
    float Strength() const;
    void FadeTo(float strength);

    float m_FadeFrom = 0;
    float m_FadeTo = 0;
    double m_FadeStart = 0;
};
