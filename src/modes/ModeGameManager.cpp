/*
 * Layers music, the tutorial and the boss-level offer over the base level flow. LoadLevel shows
 * the offer on a boss level and hides it on others, and the answer comes back to OnStartBossLevel,
 * which either runs StartLevel again or skips. A refusal and the skip button both end in
 * SkipLevel, which moves the stored level on by one before asking for the next level. OnCreated
 * has to succeed first, since StartLevel and StopTutorial use m_Tutorial without a check.
 */
#include "modes/ModeGameManager.h"

#include "core/AudioManager.h"
#include "core/level/LevelManager.h"
#include "engine/scene/SceneObject.h"
#include "modes/TutorialDriver.h"
#include "screens/UIManager.h"
#include "services/analytics/SDKEventManager.h"

using namespace Kestrune::Core;

void ModeGameManager::OnCreated() {
    GameManager::OnCreated();
    if (IsRejected()) return;
    m_Tutorial = Object().Add<TutorialDriver>();
}

void ModeGameManager::SubscribeBossRoad() {
    m_UIManager->OnStartBossLevel.Subscribe(this, &ModeGameManager::OnStartBossLevel);
    m_UIManager->OnSkip.Subscribe(this, &ModeGameManager::OnSkip);
}

void ModeGameManager::LoadLevel(const Action& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) {
    GameManager::LoadLevel(onComplete, isReload, isInstant, overrideLerpDuration);
    const bool isBossLevel = m_LevelManager && m_LevelManager->IsBossLevel();
    if (isBossLevel) m_UIManager->CloseAllPanels();
    // A debug jump can leave a boss level with its offer unanswered.
    m_UIManager->ShowHideBossLevelStartPanel(isBossLevel);
}

void ModeGameManager::StartLevel() {
    GameManager::StartLevel();
    AudioManager::Play("Music", true);
    m_Tutorial->TryStartTutorial(m_LevelManager ? m_LevelManager->GetTutorialData() : std::vector<TutorialData>());
}

void ModeGameManager::StopTutorial() { m_Tutorial->StopHints(); }

void ModeGameManager::OnStartBossLevel(bool accepted) {
    // An answer that comes after play has ended is ignored, as it would move the stored level on
    // once more.
    if (!IsLevelInPlay()) return;
    if (accepted) {
        m_UIManager->ShowHideSkipPanel(true);
        StartLevel();
    } else {
        SkipLevel();
    }
}

void ModeGameManager::OnSkip() {
    if (!IsLevelInPlay()) return;
    // Reported before SkipLevel, while the skipped level is still the stored one.
    if (m_SDKEventManager) m_SDKEventManager->BossLevelSkipped(LevelNumber(), PlaySeconds(), GetAttemptNumber());
    m_UIManager->ShowHideBossLevelSkippedPanel(true);
    SetInputEnabled(false);
    SkipLevel();
}

void ModeGameManager::SkipLevel() {
    AddToStored("level", 1);
    OnNextLevel();
}
