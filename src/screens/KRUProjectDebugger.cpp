/*
 * Turns taps into signed level steps and coin amounts, raised as events for subscribers to apply.
 * Initialize hides the object first, and RegisterButtons shows it again and wires the listeners.
 * The open button and the menu panel trade places, so each handler sets both.
 */
#include "screens/KRUProjectDebugger.h"

#include "engine/scene/SceneObject.h"
#include "widgets/family/UIButton.h"

namespace Kestrune::Core {

void KRUProjectDebugger::Initialize() {
    Object().SetActive(false);
    if (m_DebuggerStatus == DebuggerStatus::enabled) RegisterButtons();
}

void KRUProjectDebugger::RegisterButtons() {
    Object().SetActive(true);
    // The exchange sets the flag and returns its old value, so a repeated call shows the object
    // but adds no listeners. Wired twice, one tap on the ten-level button would raise 10 two
    // times.
    if (std::exchange(m_AreButtonsWired, true)) return;

    m_NextLevelButton->AddListener(Bind([this] { OnDebugNextLevel.Raise(1); }));
    m_PreviousLevelButton->AddListener(Bind([this] { OnDebugPreviousLevel.Raise(-1); }));
    m_NextLevel10Button->AddListener(Bind([this] { OnDebugNextLevel.Raise(10); }));
    m_PreviousLevel10Button->AddListener(Bind([this] { OnDebugPreviousLevel.Raise(-10); }));
    m_AddCoinButton->AddListener(Bind([this] { OnDebugAddRemoveCoin.Raise(100); }));
    m_RemoveCoinButton->AddListener(Bind([this] { OnDebugAddRemoveCoin.Raise(-100); }));
    m_OpenDebuggerButton->AddListener(Bind([this] { OpenDebuggerButtonsPanel(); }));
    m_CloseDebuggerButton->AddListener(Bind([this] { CloseDebuggerButtonsPanel(); }));
}

void KRUProjectDebugger::OpenDebuggerButtonsPanel() {
    m_OpenDebuggerButton->SetActive(false);
    m_DebuggerMenuPanel->SetActive(true);
}

void KRUProjectDebugger::CloseDebuggerButtonsPanel() {
    m_OpenDebuggerButton->SetActive(true);
    m_DebuggerMenuPanel->SetActive(false);
}

}  // namespace Kestrune::Core
