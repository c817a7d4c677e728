// What the puzzle tells analytics.

#include "core/level/LevelManager.h"
#include "modes/MoorfallGameManager.h"
#include "puzzle/board/GridManager.h"
#include "services/analytics/SDKEventManager.h"

using namespace Kestrune::Core;

namespace {

// Sent with a failed level and with the step reported for a revive. Completed and restarted levels
// carry no reason.
constexpr const char* c_FailReason = "slots_full";

}  // namespace

// The time in the level is the running playtime less its value at the last win: 420 seconds now
// and 300 then give 120, with failed attempts since that win included. The subtraction is a
// saturating add of the negated value, so extreme stored numbers stop at the int limits and do not
// overflow. The reset count is one less than the attempt, so attempt 3 sends 2.
AnalyticsData MoorfallGameManager::GetGameplayData() const {
    const int timeAtLastWin = GetPlayerActionsData().lastLevelCumulativePlaytime;
    return {{"reset_count", GetAttemptNumber() - 1},
            {"time_in_level", SaturatingAdd(PlaySeconds(), SaturatingMultiply(timeAtLastWin, -1))}};
}

// The spent coins cover the time since the last win, because StoreWin sets that counter back to 0.
AnalyticsData MoorfallGameManager::GetEconomyData() const {
    return {{"coins_balance", GetSoftCurrency()}, {"coins_spent", GetPlayerActionsData().coinsSpent}};
}

// Needs m_GridManager, which StartLevel sets before it sends the first report. With 12 boats in
// the level and 5 remaining, 7 are sent as collected.
AnalyticsData MoorfallGameManager::GetBoatsData() const {
    const int total = m_GridManager->GetTotalBoatsInLevel();
    const int remaining = m_GridManager->GetCurrentBoatsInLevel();
    return {{"total_boats", total}, {"collected_boats", total - remaining}, {"remaining_boats", remaining}};
}

// These counters add up over all attempts at a level: Restart leaves them alone, and StoreWin
// clears them.
AnalyticsData MoorfallGameManager::GetBoosterData() const {
    const Data::PlayerActionsData actions = GetPlayerActionsData();
    return {{"boosters_used", actions.boostersUsed},
            {"extra_slots_used", actions.extraSlotsUsed},
            {"picker_used", actions.pickerUsed},
            {"magnet_used", actions.magnetUsed},
            {"extra_passengers_used", actions.extraPassengersUsed}};
}

AnalyticsData MoorfallGameManager::GetMissionData() const {
    return {{"mission_type", "level"},
            {"mission_name", fmt::format("level_{}", LevelNumber())},
            {"mission_id", LevelNumber()}};
}

auto MoorfallGameManager::Coins(int amount) -> Product { return {.virtualCurrencies = {{"coin", "soft", amount}}}; }

auto MoorfallGameManager::Items(std::string name, int amount) -> Product {
    return {.items = {{std::move(name), amount}}};
}

// The last tutorial level is included: if it is number 3, level 3 counts and level 4 does not.
// Without a level manager the answer is false.
bool MoorfallGameManager::IsTutorialLevel() const {
    return m_LevelManager &&
           m_LevelManager->m_CurrentLevelNo <= m_LevelManager->m_ChapteredLevelContainer.m_FinalTutorialLevel;
}

void MoorfallGameManager::ReportLevelStarted() {
    if (!m_SDKEventManager) return;
    m_SDKEventManager->LevelStarted(LevelNumber(), PlaySeconds(), GetSoftCurrency(), GetAttemptNumber(),
                                    IsTutorialLevel(), GetBoatsData(), GetLivesData());
}

// Calls a member function of SDKEventManager through std::invoke. The extra arguments land between
// the booster data and the lives data, so a function that takes a fail reason must have its
// parameter in that place. The template is defined in this source file, so new kinds of call to it
// belong here too.
template <class Send, class... Rest>
void MoorfallGameManager::ReportLevelEnd(Send send, const Rest&... rest) {
    // Returning first also avoids gathering the data, which would ask the board for its boats.
    if (!m_SDKEventManager) return;
    std::invoke(send, *m_SDKEventManager, LevelNumber(), PlaySeconds(), GetSoftCurrency(), GetAttemptNumber(),
                IsTutorialLevel(), GetGameplayData(), GetEconomyData(), GetBoatsData(), GetBoosterData(), rest...,
                GetLivesData());
}

void MoorfallGameManager::ReportLevelCompleted() { ReportLevelEnd(&SDKEventManager::LevelCompleted); }

void MoorfallGameManager::ReportLevelFailed() { ReportLevelEnd(&SDKEventManager::LevelFailed, c_FailReason); }

void MoorfallGameManager::ReportLevelRestarted() { ReportLevelEnd(&SDKEventManager::LevelRestarted); }

// A revive sends two events: its own, and a level step that carries the full level data with the
// reason for the fail. The second needs no check here, as ReportLevelEnd makes its own.
void MoorfallGameManager::ReportRevive() {
    // The attempt and the type are the same for every revive, however it was paid.
    if (m_SDKEventManager) m_SDKEventManager->ReviveUsed(LevelNumber(), 1, "rv_revive_extra_slots");
    ReportLevelEnd(&SDKEventManager::LevelStep, c_FailReason);
}

void MoorfallGameManager::ReportPowerUp(const std::string& name) {
    if (m_SDKEventManager) m_SDKEventManager->PowerUpUsed(name, GetAttemptNumber(), LevelNumber(), GetMissionData());
}

void MoorfallGameManager::ReportEconomy(const std::string& name, const Product& spent, const Product& received) {
    if (m_SDKEventManager) m_SDKEventManager->EconomyEvent(name, spent, received, GetMissionData());
}

// One name serves three times: as the power-up used, as the economy event and as the item
// received. The price in that event is one video.
void MoorfallGameManager::ReportBoosterByVideo(const std::string& name) {
    ReportPowerUp(name);
    ReportEconomy(name, OneVideo(), Items(name, 1));
}
