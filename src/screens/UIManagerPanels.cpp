// The gameplay screen and the popups.

#include "engine/ui/Rect.h"
#include "screens/UIManager.h"
#include "screens/lives/LivesRefillPanel.h"
#include "screens/map/ProgressionMenuController.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/HardLevelPanel.h"
#include "screens/panels/LevelPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/SoftCurrencyPanel.h"
#include "screens/panels/WinPanel.h"
#include "screens/powerups/PowerUpsPanel.h"
#include "widgets/family/ConfirmationPanel.h"

namespace Kestrune::Core {

// A missing panel is skipped, so scenes may leave optional ones unset. Panels opened this way pass
// `c_KeepSorting`, whereas `ShowHidePopUp` passes a sorting index.
void UIManager::ShowHide(Ref<UI::UIPanel> panel, bool show, bool isImmediate) {
    if (!panel) return;
    if (show) {
        panel->OpenPanel(isImmediate, UI::UIPanel::c_KeepSorting, {}, 0);
    } else {
        panel->ClosePanel(isImmediate);
    }
}

// Unlike `ShowHide` with false, this leaves an inactive panel alone, so its close logic and
// callbacks don't run for nothing.
void UIManager::CloseIfActive(Ref<UI::UIPanel> panel, bool isImmediate) {
    if (panel && panel->IsActive()) panel->ClosePanel(isImmediate);
}

void UIManager::ShowHidePopUp(Ref<UI::UIPanel> popUp, bool show) {
    if (!popUp) return;
    if (show) {
        // The sorting index is asked for at each opening rather than stored, so a popup gets the
        // value that holds at that moment.
        popUp->OpenPanel(false, m_PopUpOverrideSortingIndex(), {}, 0);
    } else {
        popUp->ClosePanel();
    }
}

void UIManager::SetLevelText(int index, bool isHardLevel, bool isChaptered, int subLevelIndex, int maxSubLevelCount) {
    if (m_LevelPanel) {
        m_LevelPanel->SetLevelText(index);
        // A level without chapters leaves the sub-level display untouched instead of clearing it.
        if (isChaptered) m_LevelPanel->SetSubLevel(subLevelIndex, maxSubLevelCount);
    }
    // This only ever turns the text on. `CloseAllPanels` and `CloseGameplayMenu` turn it off, so
    // one of them has to run between a hard level and a normal one.
    if (isHardLevel) m_HardLevelPanel->SetupHardLevelText(true);
}

void UIManager::SetLevelSoftCurrency(int coin) {
    if (m_SoftCurrencyPanel) m_SoftCurrencyPanel->SetLevelSoftCurrency(coin);
}

void UIManager::ShowHardLevelPopUp() { m_HardLevelPanel->ActivateHardLevelPopUp(); }

// Leaves out the lives and power-ups panels, which `OpenGameplayMenu` opens as well.
void UIManager::OpenAllPanels() {
    ShowHideSettingsPanel(true);
    ShowHideLevelPanel(true);
    ShowHideRestartPanel(true);
    ShowHideCoinPanel(true);
}

// Clears away results, popups and offers, but not the whole screen: the level, coin and lives
// panels stay open. `CloseGameplayMenu` is the one that closes those.
void UIManager::CloseAllPanels() {
    m_HardLevelPanel->SetupHardLevelText(false);
    CloseIfActive(m_WinPanel);
    CloseIfActive(m_FailPanel);
    // Settings is the one panel closed immediately here; the others close in the regular way.
    CloseIfActive(m_SettingsPanel, true);
    CloseIfActive(m_RestartPanel);
    CloseOfferConfirmations();
    // The power-ups panel itself stays open, and only its purchase popups go.
    if (m_PowerUpsPanel) m_PowerUpsPanel->ClosePurchasePopUps();
}

void UIManager::ActivateGameplayMenu(bool isActive) {
    if (isActive) {
        OpenGameplayMenu();
    } else {
        CloseGameplayMenu();
    }
}

void UIManager::OpenGameplayMenu() {
    m_MenuState = MenuState::Gameplay;
    ShowHideSettingsPanel(true);
    ShowHideLevelPanel(true);
    ShowHideCoinPanel(true);
    ShowHide(m_LivesPanel, true);
    // The coin panel is looked up when the callback runs, which may be after this method has
    // returned, hence the check inside.
    const auto placeCoins = Bind([this] {
        if (m_SoftCurrencyPanel) m_SoftCurrencyPanel->SetGameplayPosition();
    });
    if (m_PowerUpsPanel) {
        m_PowerUpsPanel->OpenPanel(false, placeCoins);
    } else {
        // With no power-ups panel there is no opening to wait for, so the coins are placed right
        // away. Either path ends with them in the gameplay position.
        placeCoins();
    }
    ShowHideRestartPanel(true);
}

// `m_MenuState` isn't changed here; it keeps its value until one of the two menus opens.
void UIManager::CloseGameplayMenu() {
    ShowHide(m_LivesPanel, false);
    ShowHide(m_WinPanel, false);
    ShowHideSettingsPanel(false);
    ShowHideLevelPanel(false);
    ShowHideCoinPanel(false);
    ShowHide(m_PowerUpsPanel, false);
    m_HardLevelPanel->SetupHardLevelText(false);
    ShowHideRestartPanel(false);
}

void UIManager::CloseSkipButton() { CloseIfActive(m_SkipPanel); }

void UIManager::CloseOfferConfirmations() {
    CloseIfActive(m_SlotUnlockPanel);
    CloseIfActive(m_ExtraPassengersPanel);
}

// The rewards and the button are set before the popup opens, so it appears with its final content.
// When hiding, all the other arguments are ignored.
void UIManager::ShowHideLevelWinPanel(bool show, bool isOpenMeta, bool showMultiplier, int cashReward, int sodaReward) {
    if (show) {
        m_WinPanel->SetRewards(cashReward, sodaReward);
        m_WinPanel->InitializeContinueButton(isOpenMeta, showMultiplier);
    }
    ShowHidePopUp(m_WinPanel, show);
}

void UIManager::ShowHideLevelFailPanel(bool show, bool canRevive, int availableRevives, int reviveCost, int currency,
                                       bool isDefaultFailReason, FailReason failReason) {
    // The popup opens first and the revive part is filled in after, the reverse of the win panel.
    // Keep this order unless `OpenPanel` is known not to depend on it.
    ShowHidePopUp(m_FailPanel, show);
    if (show) InitializeRevivePanel(canRevive, availableRevives, reviveCost, currency, isDefaultFailReason, failReason);
}

void UIManager::InitializeRevivePanel(bool canRevive, int availableRevives, int reviveCost, int currency,
                                      bool isDefaultFailReason, FailReason failReason) {
    m_FailPanel->InitializeRevivePanel(canRevive, availableRevives, reviveCost, currency, isDefaultFailReason,
                                       failReason);
}

void UIManager::ActivateWinButton(bool isActive) { m_WinPanel->SetButtonsInteractable(isActive); }

// Gives the origin of the floating cash, which need not be the place of the button itself.
Vec3 UIManager::GetWinButtonPosition() const { return m_WinPanel->m_FloatingCashOrigin->Object().Position(); }

void UIManager::ShowHideSkipPanel(bool show) { ShowHide(m_SkipPanel, show); }

void UIManager::ShowHideBossLevelStartPanel(bool show) { ShowHide(m_BossStartPanel, show); }

void UIManager::ShowHideBossLevelSkippedPanel(bool show) {
    ShowHide(m_BossLevelSkippedPanel, show);
    // The skip panel gives way when the skipped notice appears. Hiding the notice doesn't bring it
    // back.
    if (show) ShowHideSkipPanel(false);
}

void UIManager::ShowHideLivesRefillPanel(bool show) { ShowHidePopUp(m_LivesRefillPanel, show); }

void UIManager::ShowHideSettingsPanel(bool show) { ShowHide(m_SettingsPanel, show); }

void UIManager::ShowHideRestartPanel(bool show) { ShowHide(m_RestartPanel, show); }

void UIManager::ShowHideLevelPanel(bool show) { ShowHide(m_LevelPanel, show); }

void UIManager::ShowHideCoinPanel(bool show) { ShowHide(m_SoftCurrencyPanel, show); }

// Works on the slot unlock panel, the same one that `CloseOfferConfirmations` closes.
void UIManager::ShowHideHoleUnlockPanel(bool show, bool isImmediate) { ShowHide(m_SlotUnlockPanel, show, isImmediate); }

void UIManager::ShowHideExtraPassengersPanel(bool show, bool isImmediate) {
    ShowHide(m_ExtraPassengersPanel, show, isImmediate);
}

// The levels and the current level are read only when showing, so a caller that hides the menu may
// pass an empty list.
void UIManager::ShowHideProgressionMenu(bool show, const std::vector<GameLevel>& levels, int currentLevel) {
    if (!m_ProgressionMenuController) return;
    if (show) {
        m_ProgressionMenuController->EnableProgressionMenu(levels, currentLevel);
    } else {
        m_ProgressionMenuController->DisableProgressionMenu();
    }
}

}  // namespace Kestrune::Core
