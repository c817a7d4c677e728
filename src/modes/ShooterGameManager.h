#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "modes/ModeGameManager.h"

class ShooterGameShooter;
class ShooterGameTarget;

/// The shooter's rules: a tap throws a ball, a hit pays, and the last hit wins. A level can't be failed, and a won one
/// stays as it is.
class ShooterGameManager : public ModeGameManager {
public:
    static constexpr int c_CoinsPerHit = 10;

    Ref<ShooterGameShooter> m_Shooter;
    std::vector<Ref<SceneObject>> m_Targets;  ///< Those not yet hit. They join at their start steps.

    void OnCreated() override;
    bool ReloadLevel() override;

protected:
    void LoadLevel(const Action& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) override;

private:
    void OnInput(ShooterGameTarget& target);
    void OnInputNull();
    void RegisterTarget(SceneObject& target) { m_Targets.emplace_back(target); }
    void TargetHit(SceneObject& target, Vec3 hit);
    void AdvanceTutorial();
};
