#include "modes/ShooterGameManager.h"

#include "modes/TutorialDriver.h"
#include "screens/UIManager.h"
#include "shooter/ShooterGameInput.h"
#include "shooter/ShooterGameShooter.h"
#include "shooter/ShooterGameTarget.h"

namespace {

constexpr int c_FlyingCoins = 5;
constexpr Vec3 c_BurstOffset{0, 0, -0.5f};

}  // namespace

void ShooterGameManager::OnCreated() {
    ModeGameManager::OnCreated();
    if (IsRejected()) return;
    SubscribeBossRoad();
    ShooterGameInput::OnInput.Subscribe(this, &ShooterGameManager::OnInput);
    ShooterGameInput::OnInputNull.Subscribe(this, &ShooterGameManager::OnInputNull);
    ShooterGameTarget::OnInitialized.Subscribe(this, &ShooterGameManager::RegisterTarget);
    ShooterGameTarget::OnHit.Subscribe(this, &ShooterGameManager::TargetHit);
}

void ShooterGameManager::LoadLevel(const Action& onComplete, bool isReload, bool isInstant,
                                   float overrideLerpDuration) {
    m_Targets.clear();
    ModeGameManager::LoadLevel(onComplete, isReload, isInstant, overrideLerpDuration);
}

bool ShooterGameManager::ReloadLevel() {
    m_Targets.clear();
    return ModeGameManager::ReloadLevel();
}

void ShooterGameManager::OnInput(ShooterGameTarget& target) {
    if (m_GameState == GameState::Started && m_Tutorial->CheckTutorialInput(target.Object())) m_Shooter->ShootBall();
}

void ShooterGameManager::OnInputNull() {
    if (m_GameState == GameState::Started) m_Shooter->ShootBall();
}

void ShooterGameManager::TargetHit(SceneObject& target, Vec3 hit) {
    FlyCoins(c_FlyingCoins, hit + c_BurstOffset, true, false);
    AddCoin(c_CoinsPerHit);
    // Adding coins leaves the counter as it is, and nothing else in a shooter level sets it, so it would go on
    // showing the balance that the level began with.
    m_UIManager->SetLevelSoftCurrency(GetSoftCurrency());
    std::erase(m_Targets, Ref<SceneObject>(target));
    AdvanceTutorial();
    if (m_Targets.empty()) LevelWin();
}

/// A stray ball may have felled a later step's target. That step is passed over, since it would refuse every tap on
/// the targets that are left.
void ShooterGameManager::AdvanceTutorial() {
    const auto isAllowed = [this](Ref<SceneObject> target) { return m_Tutorial->CheckTutorialInput(target); };
    do {
        m_Tutorial->Tutorial();
    } while (m_Tutorial->CurrentStep() && std::ranges::none_of(m_Targets, isAllowed));
}
