/*
 * Decides whether a button may respond, and moves its face as it is pressed and released.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

bool Button::IsUsable() const {
    if (!IsRunning() || !m_IsInteractable) return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->m_IsInteractable) return false;
    }
    return true;
}

void Button::SetPressed(bool isPressed) {
    // The sink is a relative move, so repeating a state would shift the face twice.
    if (isPressed == m_IsPressed) return;
    m_IsPressed = isPressed;
    if (m_Face) m_Face->SetLocalPosition(m_Face->LocalPosition() + c_Up * (isPressed ? -m_SinkDepth : m_SinkDepth));
}
