// The ways out of a level: winning, failing, pausing, the main menu and the debug jumps.

#include "core/AudioManager.h"
#include "core/camera/CameraController.h"
#include "core/level/LevelManager.h"
#include "modes/GameManager.h"
#include "screens/UIManager.h"

namespace Kestrune::Core {

namespace {

// How many coins fly on screen, picked by whether the reward was multiplied. The payment itself is
// stored separately, as in OnNextLevel.
constexpr int c_WinCoins = 5;
constexpr int c_MultipliedWinCoins = 10;

}  // namespace

// Clearing the flag closes the level to LevelWin, LevelFail, DebugNextLevel and the plain path of
// OpenMainMenuMenu, which all return early without it. Stopping the fail sequence keeps a fail
// popup that is still pending from opening once play is over.
void GameManager::EndPlay() {
    m_IsLevelInPlay = false;
    m_FailSequence.Stop();
}

// Only a level that is already won is turned away here, so a win also counts while paused and can
// overrule a fail. Stopping the fail sequence is what keeps the fail popup from following such a
// win.
void GameManager::LevelWin() {
    if (!m_IsLevelInPlay || m_GameState == GameState::Win) return;
    m_GameState = GameState::Win;
    m_FailSequence.Stop();
    StartSequence(WinSequence());
}

TimedSequence GameManager::WinSequence() { co_await NextFrame(); }

// A fail counts only from Started, so one that arrives during a pause or after a win is dropped
// and not kept for later. The handle is stored so that LevelWin and EndPlay can stop the sequence
// before its popup opens.
void GameManager::LevelFail() {
    if (!m_IsLevelInPlay || m_GameState != GameState::Started) return;
    m_GameState = GameState::Fail;
    m_FailSequence = StartSequence(FailSequence());
}

TimedSequence GameManager::FailSequence() {
    SetInputEnabled(false);
    // The frame's wait leaves room for a win or EndPlay to stop the sequence before anything is
    // heard or shown.
    co_await NextFrame();
    AudioManager::PlayOneShot("Fail");
    m_UIManager->CloseAllPanels();
    m_UIManager->ShowHideLevelFailPanel(true, true, 0, 0, 0, false, FailReason::out_of_slots);
    m_LevelCurrency = 0;
}

void GameManager::OnRevive(int reviveCost, ReviveType reviveType) {
    RemoveCoin(reviveCost);
    if (reviveType == ReviveType::Currency) AudioManager::PlayOneShot("Coin1");
    // LevelFail accepts nothing but Started, so without this the revived level could not fail
    // again.
    m_GameState = GameState::Started;
    m_UIManager->ActivateGameplayMenu(true);
    SetInputEnabled(true);
}

void GameManager::OnSettingsActive(bool active) {
    m_GameState = active ? GameState::Paused : GameState::Started;
    SetInputEnabled(!active);
}

// Pays only what the multiplier adds, since the plain reward is stored with the win, as in
// MoorfallGameManager::StoreWin. A reward of 40 at a multiplier of 3 gives 40 * (3 - 1) = 80, and
// a multiplier of 1 gives 0.
int GameManager::MultiplierBonus(int rewardMultiplier) const {
    return SaturatingMultiply(m_LevelManager->m_CurrentLevel->m_CurrencyReward, rewardMultiplier - 1);
}

void GameManager::OnNextLevel(int rewardMultiplier) {
    EndPlay();
    // The bonus is stored before the counter is set on the next line, so the counter shows the
    // balance with the bonus in it.
    if (rewardMultiplier > 1) AddToStored("softCurrency", MultiplierBonus(rewardMultiplier));
    m_UIManager->SetLevelSoftCurrency(GetSoftCurrency());
    StartSequence(NextLevelSequence(rewardMultiplier));
}

TimedSequence GameManager::NextLevelSequence(int rewardMultiplier) {
    FlyWinCoins(rewardMultiplier > 1 ? c_MultipliedWinCoins : c_WinCoins, m_UIManager->GetWinButtonPosition());
    // Gives the coins a second to fly before the win panel closes and the stored level starts.
    co_await Seconds(1);
    m_UIManager->ShowHideLevelWinPanel(false, false, false, 0, 0);
    StartStoredLevel();
}

void GameManager::FlyWinCoins(int count, Vec3 from) {
    FlyCoins(count, from, false, true);
    AudioManager::PlayOneShot("Sell");
}

void GameManager::OpenMainMenuMenu(bool isBuildingSequence, int /*currencyReward*/, int /*sodaReward*/,
                                   bool isMultiplied) {
    // This path comes before the in-play check because it follows a win, and a win may already
    // have ended play, as MoorfallGameManager::WinSequence does.
    if (isBuildingSequence) {
        const Vec3 origin =
            isMultiplied ? m_UIManager->GetWinButtonMultipliedPosition() : m_UIManager->GetWinButtonPosition();
        StartSequence(OpenMetaWorldMenuFromWinSequence(true, 1, origin));
        return;
    }
    // Leaving a running level costs an attempt. EndPlay clears the flag, so a second call stops
    // here and does not count another one.
    if (!m_IsLevelInPlay) return;
    EndPlay();
    StopTutorial();
    m_UIManager->ActivateGameplayMenu(false);
    m_SubLevel = 0;
    AddToStored("attemptNumber", 1);
    SaveGameData();
    m_UIManager->CloseAllPanels();
    m_UIManager->CloseSkipButton();
    m_UIManager->ActivateMetaMenu(true, LevelNumber());
    StartSequence(OpenMetaWorldMenuFromWinSequence(false, 0, m_UIManager->GetWinButtonPosition()));
}

void GameManager::OpenMainMenuMenuWithRewards(std::pair<int, int> /*rewards*/) { OpenMainMenuMenu(true, 0, 0, true); }

TimedSequence GameManager::OpenMetaWorldMenuFromWinSequence(bool isBuildingSequence, float delay,
                                                            Vec3 moneyButtonPosition) {
    SetInputEnabled(false);
    if (isBuildingSequence) FlyWinCoins(c_WinCoins, moneyButtonPosition);
    co_await Seconds(delay);
    // After a win the gameplay menu stays up until the delay has passed. On the other path
    // OpenMainMenuMenu has closed it before the sequence starts.
    if (isBuildingSequence) m_UIManager->ActivateGameplayMenu(false);
    m_LevelManager->UnloadPreviousLevel({}, true);
}

void GameManager::LevelStartFromMainMenu() {
    InitializeLevel(false, false, CameraController::c_NoOverride);
    SetInputEnabled(true);
    ShowLevelNumber();
    m_UIManager->SetLevelSoftCurrency(GetSoftCurrency());
    m_UIManager->ActivateMetaMenu(false, LevelNumber());
    m_UIManager->ActivateGameplayMenu(true);
}

void GameManager::DebugNextLevel(int levelPassed) {
    // Off the main menu the level would start under the menu, and while a win is paid or the next level is on its way
    // the win's popup or the load would land on the level jumped to.
    if (!m_IsLevelInPlay) return;
    StopTutorial();
    m_UIManager->CloseAllPanels();
    // Play is not ended here, so the Win state is what makes LevelWin and LevelFail refuse
    // anything the old level still reports.
    m_GameState = GameState::Win;
    AddToStored("level", levelPassed);
    m_GameData->Set("attemptNumber", 0);
    SaveGameData();
    SetInputEnabled(false);
    StartStoredLevel();
}

// Limits a jump back to the levels that exist before this one: at index 3 a request of -5 becomes
// max(-5, -3) = -3, while -1 passes unchanged.
void GameManager::DebugPreviousLevel(int levelPassed) { DebugNextLevel(std::max(levelPassed, -GetLevelIndex())); }

}  // namespace Kestrune::Core
