/*
 * Turns what happens in the game into analytics reports. A typical method sends a structured
 * report to `VelmoraAnalytics`, then a name with a "Key=value;" string that `SendToSdk` logs and
 * passes to `AnalyticsSdk`; some use just one of the two. Level starts, mission starts and
 * tutorial steps wait for the ad mediation before they reach `VelmoraAnalytics`, while the other
 * reports go at once. The targeted events take a third route, `FireBackendEvent`. These methods
 * keep no progress of their own, so level, attempt and playtime come from the caller each time.
 */
#include "services/analytics/SDKEventManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/services/AnalyticsSdk.h"
#include "services/analytics/VelmoraAnalytics.h"

namespace Kestrune::Core {
namespace {

using VelmoraStudios::Suite::Analytics::ReceiptStatus;
using VelmoraStudios::Suite::Analytics::VelmoraAnalytics;

// Each number here becomes part of an event name, so a changed list means changed names on the
// receiving side.
constexpr std::array c_MilestoneLevels{1, 3, 5, 10, 15, 20, 25};
constexpr std::array c_MilestoneVideoCounts{1, 2, 3, 5, 10, 15, 20};

/// Appends to `data` what goes with every end of an attempt.
AnalyticsData WithLevelData(AnalyticsData data, const AnalyticsData& gameplay, const AnalyticsData& economy,
                            const AnalyticsData& boats, const AnalyticsData& boosters, const AnalyticsData& lives) {
    // `data` is taken by value, so a caller can start it with an entry of its own, as the failure
    // and revive reports do with "fail_reason", or with nothing.
    data.Set("gameplay_data", gameplay);
    data.Set("economy_data", economy);
    data.Set("boats_data", boats);
    data.Set("boosters_data", boosters);
    data.Set("lives_data", lives);
    return data;
}

// Level 7 at playtime 120 gives "LevelNum=7;TimeInApp=120;". The last pair ends with a semicolon
// too.
std::string LevelAndTime(int level, int playtime) { return fmt::format("LevelNum={};TimeInApp={};", level, playtime); }

std::string LevelCurrencyAndTime(int level, int currency, int playtime) {
    return fmt::format("LevelNum={};Currency={};TimeInApp={};", level, currency, playtime);
}

}  // namespace

void SDKEventManager::LevelStarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                                   const AnalyticsData& boatsData, const AnalyticsData& /*livesData*/) {
    // Levels above the limit are reported to neither service. The other attempt reports and the
    // skips have the same guard, but revives, power-ups and the targeted events do not.
    if (level > c_LastReportedLevel) return;
    const AnalyticsData data{{"boats_data", boatsData}};
    // The lambda copies what it uses, since the report may run long after this call has returned
    // and its reference parameters are gone. The `AnalyticsSdk` event below does not wait, so the
    // two can go out at different times.
    StartSequence(ReportWhenAdsAreInitialized([=] {
        VelmoraAnalytics::MissionStarted(isTutorial, "level", "level", std::to_string(level), attemptNumber, data);
    }));
    SendToSdk("LevelStart", LevelCurrencyAndTime(level, currency, playtime));
}

void SDKEventManager::LevelCompleted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                                     const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                                     const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                                     const AnalyticsData& livesData) {
    if (level > c_LastReportedLevel) return;
    VelmoraAnalytics::MissionCompleted(
        isTutorial, "level", "level", std::to_string(level), currency, attemptNumber,
        WithLevelData({}, gameplayData, economyData, boatsData, boostersData, livesData));
    SendToSdk("LevelComplete", LevelCurrencyAndTime(level, currency, playtime));
}

void SDKEventManager::LevelFailed(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                                  const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                                  const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                                  const std::string& failReason, const AnalyticsData& livesData) {
    if (level > c_LastReportedLevel) return;
    // The currency goes into this report but not into the string for `AnalyticsSdk`, which carries
    // it just for starts and completions.
    VelmoraAnalytics::MissionFailed(
        isTutorial, "level", "level", std::to_string(level), currency, attemptNumber,
        WithLevelData({{"fail_reason", failReason}}, gameplayData, economyData, boatsData, boostersData, livesData));
    SendToSdk("LevelFail", LevelAndTime(level, playtime));
}

void SDKEventManager::LevelStep(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                                const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                                const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                                const std::string& failReason, const AnalyticsData& livesData) {
    if (level > c_LastReportedLevel) return;
    // A revive is a step within the attempt, not an end of it, so the attempt can still be
    // completed, failed or restarted afterwards.
    VelmoraAnalytics::MissionStep(
        isTutorial, "level", "revive", std::to_string(level), currency, attemptNumber,
        WithLevelData({{"fail_reason", failReason}}, gameplayData, economyData, boatsData, boostersData, livesData));
    SendToSdk("LevelRevive", LevelAndTime(level, playtime));
}

void SDKEventManager::LevelRestarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                                     const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                                     const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                                     const AnalyticsData& livesData) {
    if (level > c_LastReportedLevel) return;
    // A restart is reported as an abandoned mission. Only the `AnalyticsSdk` event calls it a
    // restart.
    VelmoraAnalytics::MissionAbandoned(
        isTutorial, "level", "level", std::to_string(level), currency, attemptNumber,
        WithLevelData({}, gameplayData, economyData, boatsData, boostersData, livesData));
    SendToSdk("LevelRestart", LevelAndTime(level, playtime));
}

void SDKEventManager::BossLevelSkipped(int level, int playtime, int attemptNumber) {
    // Sends the same reports as any other skip, so a boss level can be told apart only by its
    // number.
    LevelSkipped(level, playtime, attemptNumber);
}

void SDKEventManager::LevelSkipped(int level, int playtime, int attemptNumber) {
    if (level > c_LastReportedLevel) return;
    VelmoraAnalytics::LevelAbandoned(level, attemptNumber, {}, {}, {}, "Level", "Level");
    SendToSdk("LevelSkipped", LevelAndTime(level, playtime));
}

void SDKEventManager::ReviveUsed(int level, int attemptNumber, const std::string& reviveType) {
    // Revives share the power-up report, and the prefix sets them apart: a `reviveType` of "coins"
    // becomes "revive_coins". The string for `AnalyticsSdk` has the bare type, because its event
    // name already says revive.
    VelmoraAnalytics::PowerUpUsed(std::to_string(level), "level", attemptNumber, "revive_" + reviveType);
    SendToSdk("LevelReviveUsed",
              fmt::format("LevelNum={};AttemptNumber={};ReviveType={};", level, attemptNumber, reviveType));
}

// Here `attemptNumber` comes before `level`, the other way round from `ReviveUsed`. Both are
// integers, so swapped arguments would compile and mix up the report.
void SDKEventManager::PowerUpUsed(const std::string& powerUpName, int attemptNumber, int level,
                                  const AnalyticsData& missionData) {
    VelmoraAnalytics::PowerUpUsed(std::to_string(level), "level", attemptNumber, powerUpName,
                                  AnalyticsData{{"mission_data", missionData}});
    SendToSdk("PowerUpUsed",
              fmt::format("LevelNum={};AttemptNumber={};BoosterType={};", level, attemptNumber, powerUpName));
}

void SDKEventManager::EconomyEvent(const std::string& purchaseName, const Product& spentProducts,
                                   const Product& receivedProducts, const AnalyticsData& missionData) {
    // Goes to `VelmoraAnalytics` alone, and with the status `NoValidation` for each purchase, so
    // the report never carries the result of a receipt check.
    VelmoraAnalytics::EconomyEvent(purchaseName, spentProducts, receivedProducts, "General", {}, {},
                                   AnalyticsData{{"mission_data", missionData}}, ReceiptStatus::NoValidation);
}

void SDKEventManager::SetSoftCurrencyData(int softCurrency) { VelmoraAnalytics::SetSoftCurrency(softCurrency); }

void SDKEventManager::MissionStarted(int missionIndex, const std::string& missionName) {
    // The attempt number is fixed at 1, here and in the two later mission reports, so a repeated
    // mission does not count up.
    StartSequence(ReportWhenAdsAreInitialized(
        [=] { VelmoraAnalytics::MissionStarted(false, "mission", missionName, std::to_string(missionIndex), 1); }));
}

void SDKEventManager::MissionCompleted(int missionIndex, const std::string& missionName) {
    // Completing and claiming are two separate steps of one mission, told apart by the second
    // argument. Neither of them calls `VelmoraAnalytics::MissionCompleted`, which is used for
    // levels.
    VelmoraAnalytics::MissionStep(false, "mission_completed", missionName, std::to_string(missionIndex), 1, {});
    SendToSdk("MissionCompleted", fmt::format("MissionNum={};MissionName={};", missionIndex, missionName));
}

void SDKEventManager::MissionClaimed(int level, int missionIndex, int playtime, const std::string& missionName) {
    // The player's level becomes part of the step's name: a claim at level 12 is sent as
    // "mission_claimed_12", so each level gives a different name.
    VelmoraAnalytics::MissionStep(false, fmt::format("mission_claimed_{}", level), missionName,
                                  std::to_string(missionIndex), 1, {});
    SendToSdk("MissionClaimed", fmt::format("Level={};MissionNum={};TimeInApp={};", level, missionIndex, playtime));
}

void SDKEventManager::TutorialStep(int step, const std::string& name) {
    // A "0" goes in front of every step up to 9, so that 0 to 9 read as two digits. A negative step gets it too,
    // before its sign ("0-1"), and dropping the leading "0" still gives the number back.
    const std::string stepName = fmt::format("{}{}_{}", step <= 9 ? "0" : "", step, name);
    // Tutorial steps travel as level starts whose leading numbers are fixed at 1, so only
    // `stepName` tells one step from another. The lambda holds its own copy of that name while it
    // waits.
    StartSequence(ReportWhenAdsAreInitialized(
        [=] { VelmoraAnalytics::LevelStart(1, 1, {}, {}, {}, "tutorial", stepName, {}, true); }));
    SendToSdk("TutorialStep", fmt::format("step={};", stepName));
}

void SDKEventManager::UIInteraction(const std::string& uiName, UIAction uiAction) {
    // Indexed by the enum's value, so `UIAction` has to run from 0 to 2 in this order. A new
    // action needs its name added here, or the lookup reads past the end.
    constexpr const char* c_ActionNames[] = {"show", "close", "click"};
    const char* action = c_ActionNames[static_cast<int>(uiAction)];
    VelmoraAnalytics::UiInteraction(action, uiName);
    SendToSdk("UIinteraction", fmt::format("UIName={};UIAction={};", uiName, action));
}

void SDKEventManager::SetupExperimentBucket(const std::string& experimentName, const std::string& experimentCohort) {
    // An empty experiment name sends nothing. An empty cohort is still sent.
    if (!experimentName.empty()) VelmoraAnalytics::AbCohort(experimentName, experimentCohort);
}

void SDKEventManager::LevelCompletedTargetedEvent(int level) {
    FireBackendEvent("level_complete");
    // Level 10 fires both "level_complete" and "level_complete_10", level 11 just the first.
    // `LevelCompleted` does not call this method, so the caller has to do so itself.
    if (std::ranges::count(c_MilestoneLevels, level)) FireBackendEvent(fmt::format("level_complete_{}", level));
}

void SDKEventManager::WatchRVTargetedEvent(int rvCounter) {
    // Fires on exact counts only: 3 gives "watch_rewarded_3", 4 gives nothing. The caller has to
    // pass every count, since a jump from 4 to 6 would miss the event for 5.
    if (std::ranges::count(c_MilestoneVideoCounts, rvCounter))
        FireBackendEvent(fmt::format("watch_rewarded_{}", rvCounter));
}

void SDKEventManager::SendToSdk(const std::string& name, const std::string& parameters) {
    InfoLog(name + " " + parameters);
    AnalyticsSdk::Get().CustomEvent(name, parameters);
}

// `report` is taken by value so that the waiting sequence owns it. If the ad mediation never
// becomes initialised, the report is never sent.
TimedSequence SDKEventManager::ReportWhenAdsAreInitialized(Action report) {
    auto adsAreInitialized = Until([] { return AdMediation::Get().IsInitialized(); });
    co_await adsAreInitialized;
    report();
}

}  // namespace Kestrune::Core
