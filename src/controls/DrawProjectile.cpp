#include "controls/DrawProjectile.h"

#include <cmath>

#include "core/PoolScript.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

void DrawProjectile::OnStart() { Pool = GetWorld().Find<PoolScript>(); }

void DrawProjectile::ResetLine() {
    m_Line->m_Points.assign(m_LineSegment, c_Zero);
    IndicatorDeactivate();
}

void DrawProjectile::DrawLine(Vec3 direction, float gravity, Vec3 start) {
    // The line is sized here rather than trusted to have been reset: a line that never was would be written past its
    // last point, and one with more points would keep a stale tail from an earlier arc.
    m_Line->m_Points.clear();
    for (int i = 0; i < m_LineSegment; ++i) {
        m_Line->m_Points.push_back(CalculatePosInTime(direction, gravity, m_Distance * i / m_LineSegment, start));
    }

    const Ray aim{start, NormalizedOrZero(direction)};
    if (const auto hit = GetWorld().GetPhysics().Raycast(aim, m_Distance, m_IndicatorMask)) {
        IndicatorActivate(hit->point);
    } else if (!m_RopeHit) {
        IndicatorDeactivate();
    }
}

void DrawProjectile::IndicatorActivate(Vec3 position) {
    if (!m_Indicator) m_Indicator = Pool->GetPooledObject("HitIndicator");
    m_Indicator->SetPosition(position);
}

void DrawProjectile::IndicatorDeactivate() {
    if (m_Indicator) m_Indicator->SetActive(false);
    m_Indicator = nullptr;
}

Vec3 DrawProjectile::CalculatePosInTime(Vec3 velocity, float gravity, float time, Vec3 start) {
    return start + velocity * time - c_Up * (std::abs(gravity) / 2 * time * time);
}
