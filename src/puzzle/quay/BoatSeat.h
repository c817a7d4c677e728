#pragma once

#include "engine/scene/SceneObject.h"

class BoatSeat : public Component {
public:
    Ref<SceneObject> m_SeatModel;  ///< Marks a free seat of a parked boat.

    void OnStart() override { ActivateSeatModel(false); }

    void ActivateSeatModel(bool isActive) {
        if (m_SeatModel) m_SeatModel->SetActive(isActive);
    }
};
