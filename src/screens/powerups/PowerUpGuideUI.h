#pragma once

#include "engine/tween/Tween.h"
#include "widgets/family/UIPanel.h"

class CanvasGroup;
class FocusableUI;

/// A hint that fades in and out, and holds one element in focus meanwhile. Its open and close ignore their arguments.
class PowerUpGuideUI : public Kestrune::UI::UIPanel {
public:
    Ref<CanvasGroup> m_FadeGroup;
    Ref<FocusableUI> m_FocusableUI;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

private:
    Tween FadeTo(float alpha);

    Tween m_Fade;
};
