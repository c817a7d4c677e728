/*
 * Ties a button's interactable state, and its optional badge, to the element's open and close, and
 * forwards listeners to the click event.
 */
#include "widgets/family/UIButton.h"

#include "engine/ui/Button.h"

namespace Kestrune::UI {

void UIButton::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    UIBase::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetInteractibility(true);
}

void UIButton::ClosePanel(bool isImmediate, Action onClosed) {
    UIBase::ClosePanel(isImmediate, std::move(onClosed));
    // An immediate close has already run `onClosed` by now, so a state set in that callback is
    // overwritten.
    SetInteractibility(false);
}

void UIButton::SetInteractibility(bool isInteractable) {
    m_Button->m_IsInteractable = isInteractable;
    if (m_NotificationGroup) m_NotificationGroup->SetActive(isInteractable);
}

void UIButton::AddListener(Action listener) { m_Button->OnClick.Subscribe(std::move(listener)); }

void UIButton::RemoveListeners() { m_Button->OnClick.Clear(); }

}  // namespace Kestrune::UI
