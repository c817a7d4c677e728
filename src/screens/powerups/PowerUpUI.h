#pragma once

#include "engine/scene/SceneObject.h"
#include "screens/powerups/PowerUpCallbacks.h"

class PowerUpButton;
class PowerUpGuideUI;
class PowerUpPurchasePopUp;
class PowerUpUnlockPopUp;

namespace Kestrune::Core::Data {
class GameData;
}

/// One power-up of the bar: its count and its rules. It drives its button and its popups.
class PowerUpUI : public Component {
public:
    static constexpr int c_NeverUnlocked = -1;  ///< As an unlock level.

    PowerUpType m_Type = PowerUpType::boat_picker;
    bool m_IsSingleUse = false;  ///< At most one use a level.
    int m_UnlockLevel = 0;       ///< Counts from 1.
    int m_UnlockCount = 0;
    int m_PurchaseCost = 0;
    int m_PurchaseCount = 0;
    Ref<PowerUpButton> m_PowerUpButton;
    Ref<PowerUpUnlockPopUp> m_UnlockPopUp;  ///< Optional.
    Ref<PowerUpPurchasePopUp> m_PurchasePopUp;
    Ref<PowerUpGuideUI> m_OnboardingPanel;   ///< Optional. Shown from the unlock to the first use.
    Ref<PowerUpGuideUI> m_DescriptionPanel;  ///< Optional. Shown while a use waits for its answer.
    Template m_FloatingItemTemplate;         ///< The icon that flies to the button. It must be in the pools.

    static inline StaticEvent<bool> PowerUpPopUpOpenStatus;

    void Initialize(int count, int level, PowerUpUseRequest onUse, PowerUpPurchaseReport onPurchase,
                    const Kestrune::Core::Data::GameData& gameData);
    int GetCount() const { return m_Count; }
    void AddPowerUp(int amount);

    void OnClickUse();
    void Used(bool isUsed);
    /// Greys the button out, or back.
    void SetUsed(bool isUsed);

    void OpenUnlockPopUp();
    void OnClickUnlock(const Transform& origin);

    void OpenPurchasePopUp();
    void ClosePurchasePopUp();
    void OnClickPurchase(const Transform& button);
    void OnClickRV(const Transform& button);
    void UpdateAffordabilities();

    void ClosePurchasePopUpIfOpen();

private:
    void SetCount(int count);
    void CompletePurchase(int cost);
    void FlyIconFrom(const Transform& origin);

    int m_Count = PowerUpData::c_NeverGranted;
    bool m_IsUsed = false;
    bool m_PendingUseResult = false;
    PowerUpUseRequest OnUse;
    PowerUpPurchaseReport OnPurchase;
};
