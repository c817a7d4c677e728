// The main menu and its tabs.

#include "engine/scene/SceneObject.h"
#include "screens/TapFeedback.h"
#include "screens/UIManager.h"
#include "screens/menu/BottomButton.h"
#include "screens/menu/StartFromMetaPanel.h"
#include "screens/panels/SoftCurrencyPanel.h"

namespace Kestrune::Core {
namespace {

constexpr float c_StartButtonDelay = 1;

}  // namespace

void UIManager::ActivateMetaMenu(bool isActive, int level) {
    if (isActive) {
        OpenMetaMenu(level);
    } else {
        CloseMetaMenu();
    }
}

void UIManager::OpenMetaMenu(int level) {
    m_MenuState = MenuState::MainMenu;
    m_MainMenuCanvas->SetActive(true);
    m_MainMenu_HomeButton->OpenPanel();
    m_MainMenu_LeaderboardButton->OpenPanel();
    m_MainMenu_HomeButton->Initialize(true);
    m_MainMenu_LeaderboardButton->Initialize(false);
    // The start button waits one second here, while a press on the home tab passes a delay of 0.
    ShowHideStartLevelFromMainMenuButtonPanel(true, level, false, false, 0, c_StartButtonDelay);
    ShowHide(m_LivesPanel, true);
    // The coin panel is shared with the gameplay menu, which gives it another position, so each
    // opening of this menu has to place it again.
    m_SoftCurrencyPanel->OpenPanel(false, Bind([this] { m_SoftCurrencyPanel->SetMainMenuPosition(); }));
}

void UIManager::CloseMetaMenu() {
    // The canvas is switched off from the button's close callback, not directly in this method, so
    // that a close which isn't immediate isn't cut short.
    m_MainMenu_HomeButton->ClosePanel(false, Bind([this] {
                                          m_MainMenu_HomeButton->SetSelected(false, true);
                                          m_MainMenuCanvas->SetActive(false);
                                      }));
    m_MainMenu_LeaderboardButton->ClosePanel(false,
                                             Bind([this] { m_MainMenu_LeaderboardButton->SetSelected(false, true); }));
    ShowHide(m_StartLevelFromMetaButton, false);
    ShowHide(m_LivesPanel, false);
    ShowHideCoinPanel(false);
}

void UIManager::ShowHideStartLevelFromMainMenuButtonPanel(bool show, int level, bool isImmediate,
                                                          bool showNextBuildLevel, int nextBuildLevel, float delay) {
    // Without a start button both showing and hiding do nothing, so callers needn't check for it.
    if (!m_StartLevelFromMetaButton) return;
    if (show) {
        // The level is handed over before the panel opens, so it doesn't open with the content of
        // an earlier call.
        m_StartLevelFromMetaButton->Initialize(level, showNextBuildLevel, nextBuildLevel);
        m_StartLevelFromMetaButton->OpenPanel(isImmediate, {}, delay);
    } else {
        m_StartLevelFromMetaButton->ClosePanel(isImmediate);
    }
}

// Closes immediately, because a tab handler opens its own panel straight afterwards and the two
// would otherwise overlap.
void UIManager::CloseAllMainMenuPanels() {
    ShowHide(m_StartLevelFromMetaButton, false, true);
    ShowHide(m_Leaderboard, false, true);
}

// Closes nothing itself: with a life to play it only raises the event, and without one the refill
// popup opens while the menu stays as it was.
void UIManager::DisableMetaMenu() {
    TapFeedback::Soft();
    if (HasLifeToPlay()) {
        OnLevelStartFromMainMenu.Raise();
    } else {
        ShowHideLivesRefillPanel(true);
    }
}

void UIManager::MainMenu_HomeButtonPressed() {
    SwitchTab(*m_MainMenu_LeaderboardButton, *m_MainMenu_HomeButton);
    // A press carries no level number, so `c_SameLevel` goes where `OpenMetaMenu` passes the real
    // one.
    ShowHideStartLevelFromMainMenuButtonPanel(true, UI::StartFromMetaPanel::c_SameLevel, false, false, 0, 0);
}

void UIManager::MainMenu_LeaderboardButtonPressed() {
    SwitchTab(*m_MainMenu_HomeButton, *m_MainMenu_LeaderboardButton);
    ShowHide(m_Leaderboard, true, true);
}

// The closing covers the panels of both tabs, the target's included. A caller therefore has to
// open its own panel after this call, as both button handlers do; opened before, it would be
// closed again.
void UIManager::SwitchTab(UI::BottomButton& from, UI::BottomButton& to) {
    TapFeedback::Soft();
    from.SetSelected(false, false);
    to.SetSelected(true, false);
    CloseAllMainMenuPanels();
}

}  // namespace Kestrune::Core
