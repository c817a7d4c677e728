#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Manager.h"
#include "core/data/SettingsData.h"
#include "engine/tween/Tween.h"
#include "screens/panels/FailReason.h"
#include "screens/panels/ReviveType.h"

class CanvasGroup;
class FocusableUI;
class PowerUpsPanel;
class SlotRV;

namespace Kestrune::PuzzleProgressionMenu {
class ProgressionMenuController;
}

namespace Kestrune::UI {
class BottomButton;
class ButtonPanel;
class ConfirmationPanel;
class FailPanel;
class HardLevelPanel;
class LevelPanel;
class LivesManager;
class LivesRefillPanel;
class MessagePanel;
class SettingsPanel;
class SoftCurrencyPanel;
class StartFromMetaPanel;
class UIPanel;
class WinPanel;
}  // namespace Kestrune::UI

namespace Kestrune::Core {

struct GameLevel;

namespace Data {
class GameData;
}

/// Holds every panel of the game. The game managers tell it what to show, and it turns taps into events for them.
/// It must start before the game manager, or the settings applied at start-up raise no `OnSettingsChanged`.
class UIManager : public Manager<UIManager> {
public:
    enum class MenuState { Gameplay, MainMenu };

    /// Where a focused element came from.
    struct FocusLayer {
        Ref<FocusableUI> element;
        Ref<Transform> parent;
        int siblingIndex = 0;
    };

    MenuState m_MenuState = MenuState::Gameplay;
    SettingsData m_SettingsData;

    Ref<Transform> m_FocusGroup;      ///< Drawn above the regular interface.
    Ref<CanvasGroup> m_RegularGroup;  ///< Faded out and deaf while anything is in focus.

    bool m_IsActivateBossLevelSystem = false;
    Ref<UI::ConfirmationPanel> m_BossStartPanel;
    Ref<UI::ButtonPanel> m_SkipPanel;
    Ref<UI::MessagePanel> m_BossLevelSkippedPanel;

    Ref<UI::SoftCurrencyPanel> m_SoftCurrencyPanel;
    Ref<UI::ButtonPanel> m_LivesPanel;  ///< Optional.
    Ref<UI::SettingsPanel> m_SettingsPanel;
    Ref<PowerUpsPanel> m_PowerUpsPanel;  ///< Optional.
    Ref<UI::LevelPanel> m_LevelPanel;
    Ref<UI::ButtonPanel> m_RestartPanel;
    Ref<UI::HardLevelPanel> m_HardLevelPanel;
    Ref<UI::ButtonPanel> m_HomeButton;

    Ref<UI::WinPanel> m_WinPanel;
    Ref<UI::FailPanel> m_FailPanel;
    Ref<UI::LivesRefillPanel> m_LivesRefillPanel;  ///< Optional.
    Ref<UI::LivesManager> m_LivesManager;          ///< Without one, every retry and start goes through.
    Ref<UI::ConfirmationPanel> m_SlotUnlockPanel;
    Ref<UI::ConfirmationPanel> m_ExtraPassengersPanel;

    Ref<UI::BottomButton> m_MainMenu_HomeButton;
    Ref<UI::BottomButton> m_MainMenu_LeaderboardButton;
    Ref<SceneObject> m_MainMenuCanvas;
    Ref<UI::StartFromMetaPanel> m_StartLevelFromMetaButton;
    Ref<UI::UIPanel> m_Leaderboard;
    Ref<PuzzleProgressionMenu::ProgressionMenuController> m_ProgressionMenuController;

    Event<> OnDirectRestart;  ///< The restart button of the gameplay screen.
    Event<> OnRestart;        ///< The fail popup's retry.
    Event<> OnSkip;
    Event<bool> OnSettingsActive;
    Event<SettingsData> OnSettingsChanged;
    Event<> OnNextLevel;
    Event<int> OnNextLevelWithMultiplier;
    Event<bool> OnStartBossLevel;     ///< True when accepted.
    Event<int, ReviveType> OnRevive;  ///< With the coins to charge.
    Event<> OnLevelStartFromMainMenu;
    Event<bool> OnOpenMainMenu;  ///< True from the win popup.
    Event<std::pair<int, int>> OnOpenMainMenuRewarded;
    Event<> OnSlotUnlockedUsed;
    Event<> OnExtraCurrencyRVClaimed;
    Event<> OnExtraPassengersRVClaimed;

    void OnStart() override;

    /// Shows the first screen and wires the buttons. Called once.
    virtual void Initialize(bool showTutorial, const Data::GameData& gameData);
    void SetSettingsData(SettingsData settingsData);
    bool IsSettingsWindowOpen() const;

    // The gameplay screen.

    /// `index` counts from 0.
    void SetLevelText(int index, bool isHardLevel, bool isChaptered, int subLevelIndex, int maxSubLevelCount);
    void SetLevelSoftCurrency(int coin);
    void ShowHardLevelPopUp();
    void OpenAllPanels();
    /// For the end of a level. The level number, the coins, the lives and the power-up bar stay.
    void CloseAllPanels();
    void ActivateGameplayMenu(bool isActive);
    /// These two leave alone what is not open.
    void CloseSkipButton();
    void CloseOfferConfirmations();
    Ref<PowerUpsPanel> GetPowerUpPanel() const { return m_PowerUpsPanel; }

    // Popups and single panels.

    /// A sorting order above that of every popup opened so far.
    int m_PopUpOverrideSortingIndex() { return ++c_PopUpOverrideSortingIndex; }
    virtual void ShowHideLevelWinPanel(bool show, bool isOpenMeta, bool showMultiplier, int cashReward, int sodaReward);
    virtual void ShowHideLevelFailPanel(bool show, bool canRevive, int availableRevives, int reviveCost, int currency,
                                        bool isDefaultFailReason, FailReason failReason);
    void InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currency,
                               bool isDefaultFailReason, FailReason failReason);
    /// Switches every way on from the win popup.
    void ActivateWinButton(bool isActive);
    /// Where the coins of a win start their flight.
    Vec3 GetWinButtonPosition() const;
    Vec3 GetWinButtonMultipliedPosition() const { return GetWinButtonPosition(); }

    void ShowHideSkipPanel(bool show);
    void ShowHideBossLevelStartPanel(bool show);
    void ShowHideBossLevelSkippedPanel(bool show);
    void ShowHideLivesRefillPanel(bool show);
    void ShowHideSettingsPanel(bool show);
    void ShowHideRestartPanel(bool show);
    void ShowHideLevelPanel(bool show);
    void ShowHideCoinPanel(bool show);
    void ShowHideHoleUnlockPanel(bool show, bool isImmediate);
    void ShowHideExtraPassengersPanel(bool show, bool isImmediate);
    void ShowHideProgressionMenu(bool show, const std::vector<GameLevel>& levels, int currentLevel);
    void ToggleSettingsPanel() {}

    // The main menu.

    /// `level` is the number that the start button shows, and counts from 1.
    void ActivateMetaMenu(bool isActive, int level);
    void ShowHideStartLevelFromMainMenuButtonPanel(bool show, int level, bool isImmediate, bool showNextBuildLevel,
                                                   int nextBuildLevel, float delay);
    void CloseAllMainMenuPanels();

    // Rewarded videos.

    void TryOpenMetaWithRVRewards();
    void ExtraCurrencyRVPressed() {}
    void ExtraCurrencyRVClosed();

    // The focus overlay.

    void ActivateFocusUI(FocusableUI& element, Ref<Transform> oldParent, int oldIndex);
    void DeactivateFocus(FocusableUI& element);
    /// An empty record for an element that is not in focus.
    FocusLayer GetFocusableElement(FocusableUI& element) const;

private:
    /// Both skip a panel that the scene doesn't have.
    static void ShowHide(Ref<UI::UIPanel> panel, bool show, bool isImmediate = false);
    static void CloseIfActive(Ref<UI::UIPanel> panel, bool isImmediate = false);
    void ShowHidePopUp(Ref<UI::UIPanel> popUp, bool show);
    void OpenGameplayMenu();
    void CloseGameplayMenu();

    void WireButtons();
    void DirectRestart();
    void HomeButtonPressed();
    void NextLevel();
    void OpenMetaOnLevelWin();
    void RestartButtonPressed();
    void FailPanelRestart();
    void StartBossLevel(bool isAccepted);
    void Skip();
    void LifeUIButtonPressed();
    bool HasLifeToPlay() const;

    void OnSettingsActivated(bool activated);
    void OnHapticSet(bool enabled);
    void OnSoundSet(bool enabled);
    void OnMusicSet(bool enabled);

    void OpenMetaMenu(int level);
    void CloseMetaMenu();
    void SwitchTab(UI::BottomButton& from, UI::BottomButton& to);
    void DisableMetaMenu();
    void MainMenu_HomeButtonPressed();
    void MainMenu_LeaderboardButtonPressed();

    /// `onClosed` finds `m_IsRewarded` set when the video paid out.
    void ShowRewardedVideo(const std::string& placement, Action onClosed);
    void Revive(int reviveCost, ReviveType reviveType);
    void RVClosed(int reviveCost, ReviveType reviveType);
    void GrantRevive(int reviveCost, ReviveType reviveType);
    void TryNextLevelWithRVRewards();
    void NextLevelWinRewardRVClosed();
    void WinRewardRVClosed();
    void SlotRVPressed(SlotRV& slot);
    void SlotRVRequested();
    void SlotRVClosed();
    void ExtraPassengersRVPressed();
    void ExtraPassengersRVRequested();
    void ExtraPassengersRVClosed();
    void ExtraCurrencyRVRequested();

    Tween FadeRegularGroup(float alpha);

    int c_PopUpOverrideSortingIndex = 400;
    Ref<SlotRV> m_LatestSlotUnlockRV;
    bool m_IsRewarded = false;
    std::vector<FocusLayer> m_FocusLayers;
    Tween m_RegularGroupFade;
};

}  // namespace Kestrune::Core
