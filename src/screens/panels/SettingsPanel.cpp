/*
 * Runs the settings button and the window it opens. OpenPanel and ClosePanel act on the button
 * that leads to the window, while OpenSettingsPanel and CloseSettingsPanel act on the window and
 * report through AnnounceWindow. Each toggle reads the current state from the haptic player or
 * AudioManager and hands the opposite to a setter, which updates the lever, applies the value and
 * raises an event.
 */
#include "screens/panels/SettingsPanel.h"

#include "engine/base/Application.h"
#include "engine/haptics/HapticPlayer.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldSetup.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Label.h"
#include "screens/TapFeedback.h"

namespace Kestrune::UI {
namespace {

using Core::AudioManager;

/// Seconds from the start of the ad mediation until its consent state can be relied on.
constexpr float c_ConsentDelay = 0.5f;

}  // namespace

void SettingsPanel::OnCreated() {
    UIPanel::OnCreated();
    // Without ad mediation there is nothing to subscribe to, and SetupPrivacyButton isn't
    // scheduled.
    if (!AdMediation::Exists()) return;
    AdMediation::Get().OnInitialized.Subscribe(this,
                                               [this] { CallAfter(c_ConsentDelay, [this] { SetupPrivacyButton(); }); });
}

void SettingsPanel::OnStart() {
    m_CloseButton->AddListener(Bind([this] { CloseSettingsPanel(); }));
    m_SettingsButton->AddListener(Bind([this] { OpenSettingsPanel(); }));
    m_HapticsLever->AddListener(Bind([this] { ToggleHaptic(); }));
    m_SoundLever->AddListener(Bind([this] { ToggleSound(); }));
    m_MusicLever->AddListener(Bind([this] { ToggleMusic(); }));
    // The window may have no dimmer; where there is one, tapping it closes the window just like
    // the close button.
    if (const auto dimmer = m_SettingsWindow->GetTransparentBackgroundController()) {
        dimmer->AddListener(Bind([this] { CloseSettingsPanel(); }));
    }
    m_PrivacyButton->AddListener(Bind([this] { ShowGDPR(); }));
    SetExperimentBucket("");
}

void SettingsPanel::OpenPanel(bool isImmediate, Action onOpened, float delay) {
    m_SettingsButton->OpenPanel(isImmediate, std::move(onOpened), delay);
}

// Takes down the window along with the button, so the settings can't stay open on their own.
void SettingsPanel::ClosePanel(bool isImmediate, Action /*onClosed*/) {
    m_IsWindowOpen = false;
    m_SettingsButton->ClosePanel();
    m_SettingsWindow->ClosePanel(isImmediate);
}

void SettingsPanel::OpenSettingsPanel() {
    TapFeedback::Soft();
    TapFeedback::Click();
    m_SettingsWindow->OpenPanel(false, c_WindowSortingOrder, {}, 0);
    AnnounceWindow(true);
}

void SettingsPanel::CloseSettingsPanel() {
    TapFeedback::Soft();
    TapFeedback::Click();
    m_SettingsWindow->ClosePanel();
    AnnounceWindow(false);
}

// Keeps the flag, the listeners and the two buttons in step: the settings button is there only
// while the window is closed, and the close button works only while it is open.
void SettingsPanel::AnnounceWindow(bool isOpen) {
    m_IsWindowOpen = isOpen;
    OnPanelActive.Raise(isOpen);
    m_SettingsButton->SetActive(!isOpen);
    m_CloseButton->SetInteractibility(isOpen);
}

void SettingsPanel::ToggleHaptic() { SetHaptics(!GetWorld().GetHaptics().IsEnabled()); }

void SettingsPanel::ToggleSound() { SetSound(!AudioManager::SoundOn()); }

void SettingsPanel::ToggleMusic() { SetMusic(!AudioManager::MusicOn()); }

void SettingsPanel::SetHaptics(bool enabled) {
    m_HapticsLever->SetOnOff(enabled);
    HapticPlayer& haptics = GetWorld().GetHaptics();
    // Switched before Play, so the player is already on when the Success preset is requested.
    haptics.SetEnabled(enabled);
    haptics.Play(enabled ? HapticPreset::Success : HapticPreset::Warning);
    OnHapticSet.Raise(enabled);
}

void SettingsPanel::SetSound(bool enabled) {
    m_SoundLever->SetOnOff(enabled);
    AudioManager::SetSoundOn(enabled);
    OnSoundSet.Raise(enabled);
    // Music follows sound in both directions: turning sound on also turns on music that was off
    // before. Listeners get OnSoundSet first, then OnMusicSet. SetMusic alone leaves sound
    // untouched.
    SetMusic(enabled);
}

void SettingsPanel::SetMusic(bool enabled) {
    m_MusicLever->SetOnOff(enabled);
    AudioManager::SetMusicOn(enabled);
    // Requested on every call that enables music, even if it was on already.
    if (enabled) AudioManager::Play("MainMusic", true);
    OnMusicSet.Raise(enabled);
}

void SettingsPanel::SetExperimentBucket(const std::string& bucket) {
    // The text is built anew each time, so a later bucket replaces the earlier one instead of
    // being added to it.
    m_VersionText->SetText("v" + Application::Version() + bucket);
}

void SettingsPanel::OpenURL(const std::string& url) { Invoke(GetWorld().Setup().openUrl, url); }

}  // namespace Kestrune::UI
