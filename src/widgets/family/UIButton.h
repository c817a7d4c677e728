#pragma once

#include "widgets/family/UIBase.h"

class Button;

namespace Kestrune::UI {

/// A button that takes clicks from the start of its open until the start of its close.
class UIButton : public UIBase {
public:
    Ref<Button> m_Button;
    Ref<SceneObject> m_NotificationGroup;  ///< Optional: a badge that shows while the button is interactable.

    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

    void SetInteractibility(bool isInteractable);
    /// A listener that can outlive its component goes through `Bind`.
    void AddListener(Action listener);
    void RemoveListeners();
};

}  // namespace Kestrune::UI
