#pragma once

#include "widgets/family/UIPanel.h"

class CanvasGroup;
class FocusableUI;

/// A hint that fades in and out, and holds one element in focus meanwhile. Its open and close ignore their arguments.
/// A close always ends with the guide hidden and its focus ended, even when the guide has been opened again meanwhile.
class PowerUpGuideUI : public Kestrune::UI::UIPanel {
public:
    Ref<CanvasGroup> m_FadeGroup;
    Ref<FocusableUI> m_FocusableUI;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;
};
