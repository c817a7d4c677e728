#pragma once

#include "engine/scene/Component.h"

namespace Kestrune::UI {
class UIButton;
}

namespace Kestrune::Core {

/// The testers' panel: buttons that jump between levels and give or take coins.
class KRUProjectDebugger : public Component {
public:
    /// Only `enabled` shows the panel.
    enum class DebuggerStatus { auto_, enabled, disabled };

    Ref<UI::UIButton> m_NextLevelButton;
    Ref<UI::UIButton> m_PreviousLevelButton;
    Ref<UI::UIButton> m_NextLevel10Button;
    Ref<UI::UIButton> m_PreviousLevel10Button;
    Ref<UI::UIButton> m_AddCoinButton;
    Ref<UI::UIButton> m_RemoveCoinButton;
    Ref<UI::UIButton> m_OpenDebuggerButton;
    Ref<UI::UIButton> m_CloseDebuggerButton;
    Ref<SceneObject> m_DebuggerMenuPanel;
    DebuggerStatus m_DebuggerStatus = DebuggerStatus::auto_;

    Event<int> OnDebugNextLevel;      ///< 1 or 10.
    Event<int> OnDebugPreviousLevel;  ///< -1 or -10.
    Event<int> OnDebugAddRemoveCoin;  ///< 100 or -100.

    /// May be called again: the buttons are wired once.
    void Initialize();
    void RegisterButtons();
    void OpenDebuggerButtonsPanel();
    void CloseDebuggerButtonsPanel();

private:
    bool m_AreButtonsWired = false;
};

}  // namespace Kestrune::Core
