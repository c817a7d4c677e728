// Winning, failing, reviving and restarting.

#include "core/AudioManager.h"
#include "core/level/ConfettiController.h"
#include "core/level/LevelManager.h"
#include "modes/MoorfallGameManager.h"
#include "puzzle/board/GridManager.h"
#include "puzzle/quay/SlotsManager.h"
#include "screens/UIManager.h"
#include "services/ReviewPromt.h"

using namespace Kestrune::Core;

namespace {

// Paused counts as undecided, so the last boat may still win the level while the settings window
// is open.
bool IsUndecided(GameManager::GameState state) {
    return state == GameManager::GameState::Started || state == GameManager::GameState::Paused;
}

}  // namespace

// Stricter than LevelWin, which would also accept a win after a fail. Such a win is refused here
// and found again by the CheckWin at the end of OnRevive.
void MoorfallGameManager::OnLevelWin() {
    if (!IsLevelInPlay() || !IsUndecided(m_GameState)) return;
    LevelWin();
    m_SlotManager->LevelWin();
}

TimedSequence MoorfallGameManager::WinSequence() {
    // Play ends before the first wait, so that a restart, revive or skip arriving during the
    // celebration finds the level closed.
    EndPlay();
    SetInputEnabled(false);
    StopTutorial();
    co_await Seconds(1);
    if (m_ConfettiController) m_ConfettiController->PlayConfetti();
    AudioManager::PlayOneShot("Win");
    co_await Seconds(0.5f);
    m_UIManager->CloseAllPanels();
    // The report has to come before StoreWin, which resets the attempt number, the booster
    // counters and the playtime mark that the report reads.
    ReportLevelCompleted();
    StoreWin();
    // Saved before the win panel opens, so leaving the game at the panel does not lose the win.
    SaveGameData();
    m_UIManager->ShowHideLevelWinPanel(true, false, true, m_LevelCurrency, 0);
    co_await Seconds(0.5f);
    if (const auto prompt = m_ReviewPrompt()) prompt->ShowReview();
}

void MoorfallGameManager::StoreWin() {
    m_LevelCurrency = m_LevelManager->m_CurrentLevel->m_CurrencyReward;
    AddToStored("level", 1);
    m_GameData->Set("attemptNumber", 0);
    AddToStored("softCurrency", m_LevelCurrency);

    Data::PlayerActionsData actions = GetPlayerActionsData();
    actions.boostersUsed = actions.extraSlotsUsed = actions.extraPassengersUsed = 0;
    actions.magnetUsed = actions.pickerUsed = actions.coinsSpent = 0;
    // PlaySeconds keeps running across levels. The value at this win becomes the zero point from
    // which GetGameplayData measures the next level.
    actions.lastLevelCumulativePlaytime = PlaySeconds();
    m_GameData->Set("playerActionsData", actions);
}

void MoorfallGameManager::OnNextLevel(int rewardMultiplier) {
    if (rewardMultiplier > 1) {
        const int balance = SaturatingAdd(GetSoftCurrency(), MultiplierBonus(rewardMultiplier));
        ReportEconomy("rv_win_reward_multiplier", OneVideo(), Coins(balance));
    }
    ModeGameManager::OnNextLevel(rewardMultiplier);
}

void MoorfallGameManager::OnLevelFail() {
    if (!IsUndecided(m_GameState)) return;
    // The quay's check is reset even though LevelFail drops a fail during a pause. That lets
    // OnSettingsActive test the quay again when the window closes.
    m_SlotManager->ResetFailCheck();
    LevelFail();
}

TimedSequence MoorfallGameManager::FailSequence() {
    SetInputEnabled(false);
    co_await NextFrame();
    AudioManager::PlayOneShot("Fail");
    m_UIManager->CloseAllPanels();
    // A revive works by opening a locked slot, so it is offered only while one is left.
    const bool canRevive = m_SlotManager->GetLockedSlotCount() > 0;
    m_UIManager->ShowHideLevelFailPanel(true, canRevive, 1, m_ReviveCost, GetSoftCurrency(), false,
                                        FailReason::out_of_slots);
}

void MoorfallGameManager::OnRevive(int reviveCost, ReviveType reviveType) {
    if (!IsLevelInPlay()) return;
    // A video that was already running may have opened the last slot since the revive was offered.
    const bool hasSlotToOpen = m_SlotManager->GetLockedSlotCount() > 0;
    // With no slot left to open the revive is free: an offer at 200 coins is charged as 0. The
    // base call also sets the state back to Started, which must happen before CheckWin below,
    // because OnLevelWin refuses a win in the Fail state.
    ModeGameManager::OnRevive(hasSlotToOpen ? reviveCost : 0, reviveType);
    m_SlotManager->UnlockSlot();
    ReportRevive();

    // The level may have been won behind the fail popup, where the win was not heard.
    m_GridManager->CheckWin();
}

void MoorfallGameManager::OnRestart() { Restart(&MoorfallGameManager::ReportLevelFailed); }

void MoorfallGameManager::OnDirectRestart() { Restart(&MoorfallGameManager::ReportLevelRestarted); }

// Both kinds of restart share these steps and differ only in the report, which is passed as a
// member function pointer.
void MoorfallGameManager::Restart(void (MoorfallGameManager::*report)()) {
    if (!IsLevelInPlay()) return;
    m_SlotManager->ResetFailCheck();
    AddToStored("attemptNumber", 1);
    m_UIManager->SetLevelSoftCurrency(GetSoftCurrency());
    (this->*report)();
    m_SubLevel = 0;
    // Saving takes the power-up bar's counts along, so what this attempt spent is stored before
    // the level starts again.
    SaveGameData();
    m_UIManager->CloseAllPanels();
    StartStoredLevel();
}
