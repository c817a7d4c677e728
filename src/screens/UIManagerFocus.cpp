// The focus overlay.

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/FocusableUI.h"
#include "screens/UIManager.h"

namespace Kestrune::Core {
namespace {

constexpr float c_FadeDuration = 0.5f;

}  // namespace

// A second activation of a focused element keeps the parent and index recorded first. The element
// then sits in the focus group already, and recording that place would lose the way back.
void UIManager::ActivateFocusUI(FocusableUI& element, Ref<Transform> oldParent, int oldIndex) {
    if (!GetFocusableElement(element).element) m_FocusLayers.push_back({element, oldParent, oldIndex});
    element.Object().SetParent(m_FocusGroup);
    FadeRegularGroup(0);
    // Input is cut at once, not when the fade ends, so nothing in the group reacts during that
    // half second.
    m_RegularGroup->m_IsInteractable = false;
}

void UIManager::DeactivateFocus(FocusableUI& element) {
    const FocusLayer origin = GetFocusableElement(element);
    if (!origin.element) return;
    // The parent comes first, since a sibling index counts among the children of the current
    // parent.
    element.Object().SetParent(origin.parent);
    element.Object().SetSiblingIndex(origin.siblingIndex);
    std::erase_if(m_FocusLayers, [&origin](const FocusLayer& layer) { return layer.element == origin.element; });

    // With two elements in focus, releasing one leaves the group faded and locked; only the last
    // brings it back.
    if (m_FocusLayers.empty())
        FadeRegularGroup(1).OnComplete(Bind([this] { m_RegularGroup->m_IsInteractable = true; }));
}

UIManager::FocusLayer UIManager::GetFocusableElement(FocusableUI& element) const {
    const auto layer = std::ranges::find(m_FocusLayers, Ref(element), &FocusLayer::element);
    return layer == m_FocusLayers.end() ? FocusLayer() : *layer;
}

// A fade in that ran on would make the group interactable under a new focus.
Tween UIManager::FadeRegularGroup(float alpha) {
    m_RegularGroupFade.Kill();
    return m_RegularGroupFade = Tween::Fade(*m_RegularGroup, alpha, c_FadeDuration);
}

}  // namespace Kestrune::Core
