#pragma once

#include "engine/services/AnalyticsData.h"
#include "modes/ModeGameManager.h"
#include "screens/powerups/PowerUpCallbacks.h"
#include "services/analytics/Product.h"

class ExtraCurrencyRV;
class ExtraPassengersRV;
class GridItem;
class GridManager;
class OverlayCameraController;
class SlotsManager;
class Transform;

/// The puzzle's game manager: the one place where board, quay, input, screens and analytics meet.
class MoorfallGameManager : public ModeGameManager {
public:
    int m_ReviveCost = 200;
    Ref<OverlayCameraController> m_OverlayCameraController;
    Ref<ExtraCurrencyRV> m_ExtraCurrencyRV;
    Ref<ExtraPassengersRV> m_ExtraPassengersRV;

    void OnCreated() override;
    /// With the power-up bar's counts.
    void SaveGameData() override;

    /// Disarms the boat picker without answering the power-up bar.
    void ResetCanPicker();
    /// The purchase callbacks of the lives system. A cost of `c_PaidByVideo` takes nothing.
    void OnPurchase(int cost, Transform& button);
    void OnPurchaseLives(int /*cost*/, Transform& /*button*/) {}
    void OnUseFreeLives(Transform& /*button*/) {}

    AnalyticsData GetGameplayData() const;
    AnalyticsData GetEconomyData() const;
    AnalyticsData GetBoatsData() const;
    AnalyticsData GetBoosterData() const;
    AnalyticsData GetLivesData() const { return {}; }
    AnalyticsData GetMissionData() const;

private:
    using Product = VelmoraStudios::Suite::Analytics::Product;
    using Counter = int Kestrune::Core::Data::PlayerActionsData::*;

    // Playing a level.
    void StartLevel() override;
    void StorePowerUpCounts();
    bool OnTrySelectItem(Transform& boat);
    void OnInput(GridItem& gridItem);
    void OnGridItemComplete(GridItem& item);
    void OnItemMoved(GridItem& item);
    void OnSettingsActive(bool active) override;

    // Ending it.
    void OnLevelWin();
    void OnLevelFail();
    TimedSequence WinSequence() override;
    void StoreWin();
    TimedSequence FailSequence() override;
    void OnRevive(int reviveCost, ReviveType reviveType) override;
    void OnRestart() override;
    void OnDirectRestart() override;
    void Restart(void (MoorfallGameManager::*report)());
    using GameManager::OnNextLevel;
    void OnNextLevel(int rewardMultiplier) override;

    // Power-ups and rewarded offers.
    void OnUsePowerUp(PowerUpUI& powerUp, PowerUpResult onUse);
    void OnUsePassengerMagnet(const PowerUpResult& onUse);
    void OnUseBoatPicker(PowerUpResult onUse);
    TimedSequence BoatPickerDisableDelay();
    void TryUseBoatPicker();
    void OnCancelBoatPicker();
    void SetBoatPickerItemsActive(bool isActive);
    void CountBooster(Counter ownCounter);
    void OnPurchase(int cost, int amount, PowerUpType powerUpType);
    void SlotUnlockUsed();
    /// Takes a failed level back into play, without a revive and without its slot.
    void ResumeFailedLevel();
    void ExtraCashRVClaimed();
    void ExtraPassengersRVClaimed();

    // Reports, all of which are skipped in a scene without analytics.
    static Product Coins(int amount);
    static Product Items(std::string name, int amount);
    static Product OneVideo() { return Items("rv", 1); }
    bool IsTutorialLevel() const;
    /// Calls `send` with what every report of a level's end begins with, then `rest`, then the lives data.
    template <class Send, class... Rest>
    void ReportLevelEnd(Send send, const Rest&... rest);
    void ReportLevelStarted();
    void ReportLevelCompleted();
    void ReportLevelFailed();
    void ReportLevelRestarted();
    void ReportRevive();
    void ReportPowerUp(const std::string& name);
    void ReportEconomy(const std::string& name, const Product& spent, const Product& received);
    void ReportBoosterByVideo(const std::string& name);

    Ref<GridManager> m_GridManager;  ///< Of the running level, as is the next.
    Ref<SlotsManager> m_SlotManager;
    PowerUpResult m_OnUseBoatPicker;
    bool m_UsingBoatPicker = false;  ///< Armed: the next boat that is tapped gets the helicopter.
    bool canDisable = false;         ///< It has been armed long enough for a tap on the water to cancel it.
};
