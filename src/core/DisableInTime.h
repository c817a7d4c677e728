#pragma once

#include "engine/scene/SceneObject.h"

/// Deactivates its object some time after each time that it is enabled.
class DisableInTime : public Component {
public:
    float disableTime = 0;  ///< In seconds.

    void Disable() { Object().SetActive(false); }

    void OnEnabled() override {
        CallAfter(disableTime, [this] { Disable(); });
    }
};
