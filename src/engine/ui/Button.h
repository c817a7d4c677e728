#pragma once

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"

/// Is clicked when a finger comes down and goes up again on a graphic that takes touches, on its object or below it.
class Button final : public Component {
public:
    bool m_IsInteractable = true;
    Color m_DisabledTint = c_White;  ///< Multiplies every graphic of the button while it is not interactable.
    /// Multiplies every graphic of an interactable button while what lies in front of it takes every touch that would
    /// reach it, as a popup's dimmer does: it then looks as out of reach as it is.
    Color m_CoveredTint = c_White;
    Ref<Transform> m_Face;  ///< Optional: sinks while the button is held.
    float m_SinkDepth = 0;

    Event<> OnClick;

    /// Running and interactable, with no canvas group above it that forbids it.
    bool IsUsable() const;
    /// A finger came down on it and is still over it.
    bool IsPressed() const { return m_IsPressed; }

    void OnDisabled() override { SetPressed(false); }

private:
    friend class Interface;

    void SetPressed(bool isPressed);

    bool m_IsPressed = false;
};
