#pragma once

#include "modes/GameManager.h"

class TutorialDriver;

/// What the puzzle and the shooter do alike: level music, tutorial steps, and the offer to skip a boss level.
class ModeGameManager : public Kestrune::Core::GameManager {
public:
    /// An override calls this first, and goes no further if it `IsRejected`.
    void OnCreated() override;

protected:
    void LoadLevel(const Action& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) override;
    /// Runs a second time on a boss level, when the player accepts it.
    void StartLevel() override;
    void StopTutorial() override;
    /// The boss level's offer and its skip button. Each mode subscribes them at its own point of creation.
    void SubscribeBossRoad();

    Ref<TutorialDriver> m_Tutorial;

private:
    void OnStartBossLevel(bool accepted);
    void OnSkip();
    void SkipLevel();
};
