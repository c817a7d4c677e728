#pragma once

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;
class PowerUpUI;

namespace Kestrune::Core::Data {
class GameData;
}

/// Offers more of a power-up for coins or, when those don't suffice and one is ready, for a video.
class PowerUpPurchasePopUp : public Kestrune::UI::UIPanel {
public:
    Ref<Label> m_CostText;
    Ref<Label> m_CountText;
    Ref<Kestrune::UI::UIButton> m_Button;  ///< Buys with coins.
    Ref<Kestrune::UI::UIButton> m_RVButton;
    Ref<Kestrune::UI::UIButton> m_CloseButton;

    void OnCreated() override;

    void Initialize(PowerUpUI& powerUp, const Kestrune::Core::Data::GameData& gameData);
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    void UpdateAffordability();

    void OnClick();
    /// Both ways to buy then stay dead until the popup is opened again.
    void OnClickRV();
    void OnClickClose();

private:
    bool m_IsAffordable = true;
    Ref<const Kestrune::Core::Data::GameData> m_GameData;
    Ref<PowerUpUI> m_PowerUpUI;
};
