#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/family/UIButton.h"
#include "widgets/family/UIPanel.h"

class Label;
class Transform;

namespace Kestrune::UI {

class LifeIcon;

/// Shows the lives as hearts and, while some are missing, the ways to refill them.
class LivesRefillPanel : public UIPanel {
public:
    /// It counts with this many lives, whatever the manager's maximum is.
    static constexpr int c_Hearts = 5;

    /// One that is not set counts as answering 0.
    using Provider = std::function<int()>;
    using ButtonAction = std::function<void(Transform& button)>;

    int m_RefillLifeCost = 15;  ///< Coins for each missing life.
    Ref<UIButton> m_CloseButton;
    Ref<SceneObject> m_FullLivesGroup;
    Ref<SceneObject> m_LifeTimeCounterGroup;
    Ref<Label> m_LifeTimeCounterText;
    std::vector<Ref<LifeIcon>> m_ActiveLiveIcons;
    Ref<SceneObject> m_LivesGroup;
    Ref<SceneObject> m_InfiniteLivesGroup;
    std::vector<Ref<Label>> m_RefillLivesAmountTexts;
    Ref<Label> m_RefillLivesCostText;
    Ref<UIButton> m_RefillButton_Currency;
    Ref<UIButton> m_RefillButton_RV;
    Ref<UIButton> m_RefillButton_Free;
    Ref<Label> m_FreeRefillLeftText;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;

    void Initialize(int refillLifeCost, Provider onGetCurrency, ButtonAction onPurchase, ButtonAction onRV,
                    ButtonAction onFreeLives, Provider onGetFreeLivesLeft);
    using UIPanel::OpenPanel;
    /// The close button works once the open has finished.
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;

    /// Redraws the popup. Nothing else does, so only this reads the providers.
    void OnLivesChanged(int lives);
    void OnTimeToNextLifeChanged(const std::string& remainingTime);

    void CloseRefillPanel();
    void OnClickCurrencyButton();
    void OnClickRVButton();
    void OnClickFreeLivesButton();

private:
    void ShowOffers(int missingLives);

    bool m_IsAffordable = true;
    Provider OnGetCurrency;
    Provider OnGetFreeLivesLeft;
    ButtonAction OnClickPurchase;
    ButtonAction OnClickRV;
    ButtonAction OnClickFreeLives;
};

}  // namespace Kestrune::UI
