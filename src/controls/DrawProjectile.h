#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class LineRenderer;
class PoolScript;
class SceneObject;

/// Previews a throw: a line along its arc, and the pooled "HitIndicator" on whatever it is aimed straight at.
class DrawProjectile : public Component {
public:
    Ref<LineRenderer> m_Line;
    int m_LineSegment = 10;  ///< Points on the line.
    float m_Distance = 10;   ///< The time of flight that the line stops one point short of, and the range of the aim.
    Vec3 m_MaxThrowDistance = c_Zero;  ///< Has no effect.
    bool m_RopeHit = false;            ///< The indicator stays when the aim finds nothing.
    LayerMask m_IndicatorMask = LayerMask::Everything();

    Ref<PoolScript> Pool;  ///< Found at start.
    Ref<SceneObject> m_Indicator;

    void OnStart() override;

    void ResetLine();
    /// `direction` is the velocity of the throw. `gravity` pulls down, whatever its sign.
    void DrawLine(Vec3 direction, float gravity, Vec3 start);
    void IndicatorActivate(Vec3 position);
    void IndicatorDeactivate();

    static Vec3 CalculatePosInTime(Vec3 velocity, float gravity, float time, Vec3 start);
};
