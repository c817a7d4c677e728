#pragma once

#include <vector>

#include "engine/time/AnimationCurve.h"
#include "puzzle/board/EmergencyType.h"
#include "puzzle/board/GridObject.h"

class ParticleSystem;

/// An incident on the board, with an icon that says which kind of vehicle it calls for. It closes no cell.
class GridObstacle : public GridObject {
public:
    EmergencyType m_Type = EmergencyType::NA;
    Ref<Transform> m_EmergencyIcon;  ///< May be absent.
    std::vector<Ref<Transform>> m_PropsToDisable;
    std::vector<Ref<ParticleSystem>> m_ParticlesToDisable;
    AnimationCurve m_IconPopCurve;
    float m_DisplayDuration = 5;  ///< Of the icon, at the start.
    float m_ScaleDuration = 0.75f;
    float m_PopDuration = 1;
    float m_PopDisplayDuration = 3;
    Ref<Transform> m_FloorModel;  ///< May be absent.

    void OnStart() override;

    int Priority() const { return static_cast<int>(m_Type); }

    /// Shows the icon again for a while.
    void IconPop();
    void IconFadeOut(float delay);
    void DisableProps() override;
    void DisableFloorModel();
};
