#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class SceneObject;

/// Something to hit with a ball, once. Its object carries the collider. The first material of the first renderer on or
/// below it gets a random colour.
class ShooterGameTarget : public Component {
public:
    static inline StaticEvent<SceneObject&> OnInitialized;
    /// With the point where the ball touched it.
    static inline StaticEvent<SceneObject&, Vec3> OnHit;

    bool m_IsHit = false;

    void OnStart() override;
    void OnContact(const Contact& contact) override;
};
