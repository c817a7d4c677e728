// Start-up, the buttons and the settings. The other concerns each have a file of their own.

#include "screens/UIManager.h"

#include "core/data/GameData.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/extras/SlotRV.h"
#include "screens/FocusableUI.h"
#include "screens/TapFeedback.h"
#include "screens/lives/LivesManager.h"
#include "screens/menu/BottomButton.h"
#include "screens/menu/StartFromMetaPanel.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/WinPanel.h"
#include "widgets/family/ButtonPanel.h"
#include "widgets/family/ConfirmationPanel.h"

namespace Kestrune::Core {

void UIManager::OnStart() {
    m_SettingsPanel->OnHapticSet.Subscribe(this, &UIManager::OnHapticSet);
    m_SettingsPanel->OnSoundSet.Subscribe(this, &UIManager::OnSoundSet);
    m_SettingsPanel->OnMusicSet.Subscribe(this, &UIManager::OnMusicSet);
    m_SettingsPanel->OnPanelActive.Subscribe(this, &UIManager::OnSettingsActivated);
    // From here on the events are static, so one subscription hears every slot, extra and
    // focusable element without a reference to any of them.
    SlotRV::OnRequestUnlockHoleRV.Subscribe(this, &UIManager::SlotRVPressed);
    ExtraCurrencyRV::OnRequestExtraCurrencyRV.Subscribe(this, &UIManager::ExtraCurrencyRVRequested);
    ExtraPassengersRV::OnRequestExtraPassengersRV.Subscribe(this, &UIManager::ExtraPassengersRVPressed);
    FocusableUI::OnFocusActive.Subscribe(this, &UIManager::ActivateFocusUI);
    FocusableUI::OnFocusDisabled.Subscribe(this, &UIManager::DeactivateFocus);
}

void UIManager::Initialize(bool /*showTutorial*/, const Data::GameData& gameData) {
    ShowHideLevelPanel(true);
    // The stored level is passed on unchanged as an index that counts from 0, with the hard and
    // chaptered flags off and sub-level 0 of 1.
    SetLevelText(gameData.Get<int>("level"), false, false, 0, 1);
    SetLevelSoftCurrency(gameData.Get<int>("softCurrency"));
    ShowHideRestartPanel(true);
    ShowHideSettingsPanel(true);
    ShowHideLevelWinPanel(false, false, false, 0, 0);
    ShowHideLevelFailPanel(false, true, 0, 0, 0, false, FailReason::out_of_slots);

    m_FailPanel->Initialize();
    m_FailPanel->OnRevive.Subscribe(this, &UIManager::Revive);
    // Listeners are added with no check for earlier ones, which is why Initialize may run only
    // once: after a second run, one tap would call its handler twice.
    WireButtons();
}

// Connects the buttons to this class's handlers. The lives, slot and extra passengers panels may
// be absent and are tested first; the other panels are dereferenced straight away, so they must be
// set before Initialize runs.
void UIManager::WireButtons() {
    // Skips a button that is not set, but not a missing panel, because the caller reads the button
    // out of its panel before this test. The handler is `auto` since each lambda has a type of its
    // own.
    const auto wire = [this](Ref<UI::UIButton> button, auto onTap) {
        if (button) button->AddListener(Bind(onTap));
    };
    wire(m_RestartPanel->m_Button, [this] { DirectRestart(); });
    wire(m_WinPanel->m_NextLevelButton, [this] { NextLevel(); });
    wire(m_WinPanel->m_OpenMetaButton, [this] { OpenMetaOnLevelWin(); });
    wire(m_WinPanel->m_MultiplyRewardsButton, [this] { TryNextLevelWithRVRewards(); });
    wire(m_FailPanel->m_RetryButton, [this] { RestartButtonPressed(); });
    wire(m_BossStartPanel->m_OkButton, [this] { StartBossLevel(true); });
    wire(m_BossStartPanel->m_CancelButton, [this] { StartBossLevel(false); });
    wire(m_SkipPanel->m_Button, [this] { Skip(); });
    // The skip has already set the next level on its way.
    wire(m_BossLevelSkippedPanel->m_OkButton, [this] { ShowHideBossLevelSkippedPanel(false); });
    wire(m_HomeButton->m_Button, [this] { HomeButtonPressed(); });
    if (m_LivesPanel) wire(m_LivesPanel->m_Button, [this] { LifeUIButtonPressed(); });
    if (m_SlotUnlockPanel) {
        wire(m_SlotUnlockPanel->m_CancelButton, [this] { ShowHideHoleUnlockPanel(false, false); });
        wire(m_SlotUnlockPanel->m_OkButton, [this] { SlotRVRequested(); });
    }
    if (m_ExtraPassengersPanel) {
        wire(m_ExtraPassengersPanel->m_CancelButton, [this] { ShowHideExtraPassengersPanel(false, false); });
        wire(m_ExtraPassengersPanel->m_OkButton, [this] { ExtraPassengersRVRequested(); });
    }
    wire(m_StartLevelFromMetaButton->m_Button, [this] { DisableMetaMenu(); });
    wire(m_MainMenu_HomeButton, [this] { MainMenu_HomeButtonPressed(); });
    wire(m_MainMenu_LeaderboardButton, [this] { MainMenu_LeaderboardButtonPressed(); });
}

// Does not ask HasLifeToPlay, unlike the fail popup's retry.
void UIManager::DirectRestart() {
    TapFeedback::Soft();
    OnDirectRestart.Raise();
}

void UIManager::HomeButtonPressed() {
    OnOpenMainMenu.Raise(false);
    TapFeedback::Soft();
}

// The win popup's buttons go off before the event is raised, so a second tap, or one on the menu
// button, does not raise another event for the same win.
void UIManager::NextLevel() {
    ActivateWinButton(false);
    AudioManager::PlayOneShot("CashButton");
    TapFeedback::Soft();
    OnNextLevel.Raise();
}

void UIManager::OpenMetaOnLevelWin() {
    ActivateWinButton(false);
    TapFeedback::Soft();
    OnOpenMainMenu.Raise(true);
}

// With 0 lives the refill popup opens and the fail popup stays, so the player can retry after
// refilling. With 1 or more, the fail popup closes before OnRestart is raised.
void UIManager::RestartButtonPressed() {
    if (!HasLifeToPlay()) {
        ShowHideLivesRefillPanel(true);
        return;
    }
    m_FailPanel->ClosePanel();
    FailPanelRestart();
}

// Raises OnRestart without looking at the lives, so the caller has to check them first.
void UIManager::FailPanelRestart() {
    TapFeedback::Soft();
    OnRestart.Raise();
}

// Serves both answers: OK passes true and Cancel false. Either one closes the popup and raises the
// event, so subscribers hear of a refusal too.
void UIManager::StartBossLevel(bool isAccepted) {
    ShowHideBossLevelStartPanel(false);
    TapFeedback::Soft();
    OnStartBossLevel.Raise(isAccepted);
}

void UIManager::Skip() {
    TapFeedback::Soft();
    OnSkip.Raise();
}

// Opens the refill popup however many lives are left, whereas the retry opens it only when there
// are none.
void UIManager::LifeUIButtonPressed() {
    TapFeedback::Soft();
    ShowHideLivesRefillPanel(true);
}

// A missing manager counts as having lives, and the null test must come first because the second
// half dereferences it.
bool UIManager::HasLifeToPlay() const { return !m_LivesManager || m_LivesManager->Lives() > 0; }

// By value, because switching the sound overwrites the music flag in `m_SettingsData`.
void UIManager::SetSettingsData(SettingsData settingsData) {
    // Stored before the panel is told, because its setters can call back into the handlers below,
    // which write single flags into this member and raise the whole of it.
    m_SettingsData = settingsData;
    m_SettingsPanel->SetHaptics(settingsData.hapticsEnabled);
    m_SettingsPanel->SetSound(settingsData.soundEnabled);
    // Comes after the sound, so that the caller's music flag, still intact in the parameter, has
    // the last word.
    m_SettingsPanel->SetMusic(settingsData.musicEnabled);
}

bool UIManager::IsSettingsWindowOpen() const { return m_SettingsPanel->IsWindowOpen(); }

// Passes the panel's state on, so that others can subscribe here and need not know the panel.
void UIManager::OnSettingsActivated(bool activated) { OnSettingsActive.Raise(activated); }

// Changes one flag but sends the whole struct, the other two as last stored: turning haptics off
// while sound and music are on sends off, on, on.
void UIManager::OnHapticSet(bool enabled) {
    m_SettingsData.hapticsEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

void UIManager::OnSoundSet(bool enabled) {
    m_SettingsData.soundEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

void UIManager::OnMusicSet(bool enabled) {
    m_SettingsData.musicEnabled = enabled;
    OnSettingsChanged.Raise(m_SettingsData);
}

}  // namespace Kestrune::Core
