#pragma once

#include <functional>

#include "core/TapInput.h"
#include "engine/scene/Transform.h"

class Container;
class GridItem;

/// Tells which boat a tap is on. What the tap does is up to its subscribers.
class MoorfallInput : public Kestrune::Core::TapInput {
public:
    /// A boat that takes taps was tapped, and the gate let the tap through.
    static inline StaticEvent<GridItem&> OnInput;
    /// A tap outside the interface found no such boat.
    static inline StaticEvent<> OnInputNull;
    /// The gate. A tap that it refuses raises nothing; while it is empty, every tap goes through.
    static inline WorldLocal<std::function<bool(Transform& boat)>> OnTryClickOnBus;

    /// True when the object is a boat that takes taps.
    static bool GetGridItem(Ref<SceneObject> hit, Ref<GridItem>& gridItem);
    static bool GetContainer(Ref<SceneObject> hit, Ref<Container>& container);

protected:
    void OnTap(Ref<SceneObject> hit) override;
};
