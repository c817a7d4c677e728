#pragma once

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

namespace Kestrune::UI {

/// A panel with one button, which is interactable while the panel is open.
class ButtonPanel : public UIPanel {
public:
    Ref<UIButton> m_Button;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;
};

}  // namespace Kestrune::UI
