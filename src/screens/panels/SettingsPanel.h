#pragma once

#include <string>

#include "widgets/family/UILever.h"
#include "widgets/family/UIPanel.h"

class Label;

namespace Kestrune::UI {

/// The gear and the window that it opens. Each lever switches its service at once and reports the change.
class SettingsPanel : public UIPanel {
public:
    /// Beneath every popup that takes its order from the screen manager.
    static constexpr int c_WindowSortingOrder = 400;

    Ref<UIPanel> m_SettingsWindow;
    Ref<UILever> m_HapticsLever;
    Ref<UILever> m_SoundLever;
    Ref<UILever> m_MusicLever;
    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_SettingsButton;  ///< The gear.
    Ref<UIButton> m_PrivacyButton;
    Ref<Label> m_VersionText;

    Event<bool> OnHapticSet;
    Event<bool> OnSoundSet;
    Event<bool> OnMusicSet;
    Event<bool> OnPanelActive;  ///< The player opened or closed the window.

    void OnCreated() override;
    void OnStart() override;

    using UIPanel::OpenPanel;
    /// Shows the gear alone.
    void OpenPanel(bool isImmediate = false, Action onOpened = {}, float delay = 0) override;
    /// Takes away the gear and the window, without raising `OnPanelActive` or running `onClosed`.
    void ClosePanel(bool isImmediate = false, Action onClosed = {}) override;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    /// From the start of its open until the start of its close.
    bool IsWindowOpen() const { return m_IsWindowOpen; }

    void ToggleHaptic();
    void ToggleSound();
    void ToggleMusic();
    void SetHaptics(bool enabled);
    /// Switches the music too.
    void SetSound(bool enabled);
    void SetMusic(bool enabled);

    /// Where a consent dialog belongs. The local providers ask for no consent.
    void SetupPrivacyButton() {}
    void ShowGDPR() {}
    /// Appends `bucket` to the version label.
    void SetExperimentBucket(const std::string& bucket);
    void OpenURL(const std::string& url);

private:
    void AnnounceWindow(bool isOpen);

    bool m_IsWindowOpen = false;
};

}  // namespace Kestrune::UI
