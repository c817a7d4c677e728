/*
 * Adds a dimmer, a canvas order and a button lock to the scaling of `UIBase`. Opening lifts the
 * lock, starts the base animation and fades the dimmer in. Closing sets the lock and fades the
 * dimmer out; when it ends, the lock is lifted and the recorded order restored before the caller's
 * callback runs.
 */
#include "widgets/family/UIPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/family/UIButton.h"

namespace Kestrune::UI {

void UIPanel::OnCreated() {
    UIBase::OnCreated();
    RecordSortingOrder();
}

void UIPanel::OpenWithButton(UIButton& button, bool isImmediate, Action onOpened, float delay) {
    button.SetInteractibility(true);
    // The qualified name avoids the override: `ButtonPanel::OpenPanel` calls this method, so a
    // virtual call would come straight back here.
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetDimmed(true);
}

void UIPanel::CloseWithButton(UIButton& button, bool isImmediate, Action onClosed) {
    button.SetInteractibility(false);
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    SetDimmed(false);
}

void UIPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    // A close that was cut short never ran its callback, so its lock is still set and has to be
    // lifted here.
    SetButtonsLocked(false);
    UIBase::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetDimmed(true);
}

void UIPanel::OpenPanel(bool isImmediate, int overrideSorting, Action onOpened, float delay) {
    // This has to come before the canvas is raised, or the close would restore the raised order.
    RecordSortingOrder();
    // A virtual call, so a derived panel's own open runs here too, with whatever it does to its
    // button.
    OpenPanel(isImmediate, std::move(onOpened), delay);
    if (overrideSorting != c_KeepSorting && m_ParentCanvas) m_ParentCanvas->m_SortingOrder = overrideSorting;
}

void UIPanel::ClosePanel(bool isImmediate, Action onClosed) {
    RecordSortingOrder();
    SetButtonsLocked(true);
    UIBase::ClosePanel(isImmediate, [this, onClosed = std::move(onClosed)] {
        SetButtonsLocked(false);
        if (m_ParentCanvas) m_ParentCanvas->m_SortingOrder = m_DefaultSortingOrder;
        Invoke(onClosed);
    });
    SetDimmed(false, isImmediate);
}

bool UIPanel::IsActive() const { return Object().IsActive(); }

void UIPanel::SetDimmed(bool isDimmed, bool isInstant) {
    if (!m_TransparentBackgroundController) return;
    m_TransparentBackgroundController->SetTransparentBackground(isDimmed, m_ActivateDuration, isInstant, true);
}

// A hidden panel can be raised or closed before its creation step, so whichever comes first records the order.
void UIPanel::RecordSortingOrder() {
    if (std::exchange(m_HasRecordedSortingOrder, true)) return;
    if (m_ParentCanvas) m_DefaultSortingOrder = m_ParentCanvas->m_SortingOrder;
}

// Through a group, which leaves each button's own interactable state to its owner.
void UIPanel::SetButtonsLocked(bool isLocked) {
    Ref<CanvasGroup> group = Object().Get<CanvasGroup>();
    // Unlocking needs no group where none exists, so one is added only at the first lock.
    if (!group && isLocked) group = Object().Add<CanvasGroup>();
    if (group) group->m_IsInteractable = !isLocked;
}

}  // namespace Kestrune::UI
