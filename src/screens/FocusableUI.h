#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// An element that can be lifted above the regular interface while that fades away. The screen manager does the
/// lifting.
class FocusableUI : public Component {
public:
    /// With the element's parent and its place among its siblings.
    static inline StaticEvent<FocusableUI&, Ref<Transform>, int> OnFocusActive;
    static inline StaticEvent<FocusableUI&> OnFocusDisabled;

    void FocusPanel();
    void EndFocusPanel();
};
