#pragma once

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;
class PowerUpUI;
class Rect;

/// Hands over a power-up's first supply. Claiming it is the only way out.
class PowerUpUnlockPopUp : public Kestrune::UI::UIPanel {
public:
    Ref<Label> m_CountText;
    Ref<Kestrune::UI::UIButton> m_Button;
    Ref<Rect> m_IconRect;  ///< Where the flying icon starts.

    void OnCreated() override;

    void Initialize(PowerUpUI& powerUp);
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void OnClick();

private:
    Ref<PowerUpUI> m_PowerUpUI;
};
