#pragma once

#include "core/TapInput.h"

class ShooterGameTarget;

/// Tells which target a tap is on. What the tap does is up to its subscribers.
class ShooterGameInput : public Kestrune::Core::TapInput {
public:
    static inline StaticEvent<ShooterGameTarget&> OnInput;
    /// A tap outside the interface found no target.
    static inline StaticEvent<> OnInputNull;

    /// True when the object is a target.
    static bool GetItem(Ref<SceneObject> hit, Ref<ShooterGameTarget>& target);

protected:
    void OnTap(Ref<SceneObject> hit) override;
};
