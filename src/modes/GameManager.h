#pragma once

#include <memory>
#include <utility>

#include "core/Manager.h"
#include "core/data/GameData.h"
#include "engine/base/Math.h"
#include "screens/panels/ReviveType.h"

class CameraController;
class FloatingMoney3D;
class ReviewPromt;
class TutorialManager;

namespace Kestrune::Core {

class ConfettiController;
class InputManager;
class KRUProjectDebugger;
class LevelManager;
class SaveLoadManager;
class SDKEventManager;
class SDKManager;
class UIManager;

/// Starts the game, owns the player's progress, and leads from one level to the next. Each mode derives from it.
class GameManager : public Manager<GameManager> {
public:
    enum class GameState { PreStart, Started, Fail, Win, Paused };

    Ref<LevelManager> m_LevelManager;
    Ref<UIManager> m_UIManager;
    Ref<SaveLoadManager> m_SaveLoadManager;
    Ref<InputManager> m_InputManager;
    Ref<SDKEventManager> m_SDKEventManager;  ///< Without one, nothing is reported.
    Ref<SDKManager> m_SDKManager;
    Ref<KRUProjectDebugger> m_KRUProjectDebugger;
    Ref<ConfettiController> m_ConfettiController;
    Ref<CameraController> m_CameraController;
    int m_TargetFrameRate = 75;
    int m_TutorialLevel = 0;  ///< The screen manager is told that a tutorial is due up to this level index.

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override { Initialize(); }
    void OnFocusChanged(bool hasFocus) override;

    GameState GetGameState() const { return m_GameState; }
    /// In seconds, over all runs of the game.
    float GetPlayTime() const;
    int GetLevelIndex() const { return m_GameData->Get<int>("level"); }
    int GetSoftCurrency() const { return m_GameData->Get<int>("softCurrency"); }
    int GetAttemptNumber() const { return m_GameData->Get<int>("attemptNumber"); }
    int GetHardCurrency() const { return m_GameData->Get<int>("hardCurrency"); }
    int GetFreeLivesLeft() const { return m_GameData->Get<int>("freeLivesLeft"); }
    Data::PlayerActionsData GetPlayerActionsData() const;
    const std::vector<PowerUpData>& GetPowerUpData() const;

    /// A save that fails is logged, and the next one tries again.
    virtual void SaveGameData();
    virtual bool ReloadLevel();
    virtual void LevelWin();
    virtual void LevelFail();
    /// Both report the balance and save. Only removing stops at 0 and refreshes the coin counter.
    virtual void AddCoin(int amount);
    virtual void RemoveCoin(int amount);

protected:
    virtual void Initialize();
    virtual void InitializeLevel(bool isReload, bool isInstant, float overrideLerpDuration);
    /// `onComplete` runs before this returns.
    virtual void LoadLevel(const Action& onComplete, bool isReload, bool isInstant, float overrideLerpDuration);
    virtual void StartLevel();
    virtual void StopTutorial();

    virtual void OnRevive(int reviveCost, ReviveType reviveType);
    virtual void OnRestart() {}
    virtual void OnDirectRestart() {}
    virtual void OnNextLevel() { OnNextLevel(1); }
    virtual void OnNextLevel(int rewardMultiplier);
    virtual void OnSettingsActive(bool active);
    virtual void OnSettingsChanged(SettingsData settingsData);
    virtual TimedSequence WinSequence();
    virtual TimedSequence FailSequence();

    /// Loads and starts the level that the store names.
    void StartStoredLevel();
    /// From here until the next level starts, nothing wins, fails, restarts, skips or leaves this one.
    void EndPlay();
    /// The fail panel that a fail in this frame would open next frame stays shut.
    void StopFailSequence() { m_FailSequence.Stop(); }
    bool IsLevelInPlay() const { return m_IsLevelInPlay; }
    void SetInputEnabled(bool isEnabled);
    /// Adds to a number in the store, without saving.
    void AddToStored(std::string_view fieldName, int amount);
    /// What the multiplier adds to the reward of the level just won.
    int MultiplierBonus(int rewardMultiplier) const;
    void FlyCoins(int count, Vec3 from, bool isWorldSpace, bool isFrontPlane);

    /// As the player and the reports count them: levels from 1, and time in whole seconds.
    int LevelNumber() const { return SaturatingAdd(GetLevelIndex(), 1); }
    int PlaySeconds() const { return static_cast<int>(GetPlayTime()); }

    Ref<TutorialManager> m_TutorialManager() const;
    Ref<FloatingMoney3D> m_FloatingMoney3D() const;
    Ref<ReviewPromt> m_ReviewPrompt() const;

    std::unique_ptr<Data::Editable::GameData> m_GameData;  ///< From start-up on.
    GameState m_GameState = GameState::PreStart;
    int m_SubLevel = 0;
    int m_LevelCurrency = 0;

private:
    void LoadGameData();
    void OnLevelLoaded(float overrideLerpDuration);
    void ShowLevelNumber();

    TimedSequence NextLevelSequence(int rewardMultiplier);
    void FlyWinCoins(int count, Vec3 from);

    void LevelStartFromMainMenu();
    void OpenMainMenuMenu(bool isBuildingSequence, int currencyReward = 0, int sodaReward = 0,
                          bool isMultiplied = false);
    void OpenMainMenuMenuWithRewards(std::pair<int, int> rewards);
    TimedSequence OpenMetaWorldMenuFromWinSequence(bool isBuildingSequence, float delay, Vec3 moneyButtonPosition);

    void DebugNextLevel(int levelPassed);
    void DebugPreviousLevel(int levelPassed);
    void DebugAddRemoveCoin(int coin) { AddCoin(coin); }

    SequenceHandle m_FailSequence;
    double m_FocusTime = 0;  ///< The game time from which play is not yet in the stored total.
    bool m_IsLevelInPlay = false;
    bool m_IsSaveFailing = false;        ///< Since the last save failed, until one succeeds: the player has been told.
    bool m_IsLoadingShown = false;       ///< The loading overlay covers the screen, and a toast under it.
    bool m_IsSaveFailureToTell = false;  ///< A failure waits for the loading overlay to go before it is told.

    void TellSaveFailed();
    void OnLoadingShown(bool isShown);
};

}  // namespace Kestrune::Core
