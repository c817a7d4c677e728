#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AnalyticsData.h"
#include "services/analytics/Product.h"

namespace Kestrune::Core {

/// The one entry point for analytics: one operation for each game event, sent on to the publisher and to the analytics
/// SDK. Levels count from 1, play time is in whole seconds, and currency is the coin balance.
class SDKEventManager : public Component {
public:
    enum class UIAction { show, close, click };
    using Product = VelmoraStudios::Suite::Analytics::Product;

    /// Level events above this level are not reported.
    static constexpr int c_LastReportedLevel = 300;

    static inline WorldLocal<std::function<int()>> GetInterstitialAdShownAmount;
    static inline WorldLocal<std::function<int()>> GetRewardedAdShownAmount;

    /// The publisher hears of it once the ad mediation is initialised. The lives data is not sent.
    void LevelStarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                      const AnalyticsData& boatsData, const AnalyticsData& livesData);
    void LevelCompleted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                        const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                        const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                        const AnalyticsData& livesData);
    void LevelFailed(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                     const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                     const AnalyticsData& boatsData, const AnalyticsData& boostersData, const std::string& failReason,
                     const AnalyticsData& livesData);
    /// A revive.
    void LevelStep(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                   const AnalyticsData& gameplayData, const AnalyticsData& economyData, const AnalyticsData& boatsData,
                   const AnalyticsData& boostersData, const std::string& failReason, const AnalyticsData& livesData);
    void LevelRestarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial,
                        const AnalyticsData& gameplayData, const AnalyticsData& economyData,
                        const AnalyticsData& boatsData, const AnalyticsData& boostersData,
                        const AnalyticsData& livesData);
    void BossLevelSkipped(int level, int playtime, int attemptNumber);
    void LevelSkipped(int level, int playtime, int attemptNumber);

    void ReviveUsed(int level, int attemptNumber, const std::string& reviveType);
    void PowerUpUsed(const std::string& powerUpName, int attemptNumber, int level, const AnalyticsData& missionData);
    void EconomyEvent(const std::string& purchaseName, const Product& spentProducts, const Product& receivedProducts,
                      const AnalyticsData& missionData);
    void SetSoftCurrencyData(int softCurrency);

    void MissionStarted(int missionIndex, const std::string& missionName);
    void MissionCompleted(int missionIndex, const std::string& missionName);
    void MissionClaimed(int level, int missionIndex, int playtime, const std::string& missionName);
    void TutorialStep(int step, const std::string& name);
    void UIInteraction(const std::string& uiName, UIAction uiAction);
    void SetupExperimentBucket(const std::string& experimentName, const std::string& experimentCohort);

    void OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo);
    void OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo);
    void OnAdClicked(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdHidden(const std::string& adUnit, const AdInfo& adInfo);
    void OnReceivedReward(const std::string& adUnit, const AdReward& reward, const AdInfo& adInfo);

    /// Milestones for a backend.
    void LevelCompletedTargetedEvent(int level);
    void WatchRVTargetedEvent(int rvCounter);
    void WatchInterstitialTargetedEvent(int /*interCounter*/) {}
    void PlayerRetentionTargetedEvent(int /*retainedDays*/) {}

protected:
    /// Hooks for a build that has a backend, or wants a trace of its events.
    virtual void FireBackendEvent(const std::string& /*eventName*/) {}
    virtual void InfoLog(const std::string& /*message*/) {}

private:
    void SendToSdk(const std::string& name, const std::string& parameters);
    TimedSequence ReportWhenAdsAreInitialized(Action report);
};

}  // namespace Kestrune::Core
