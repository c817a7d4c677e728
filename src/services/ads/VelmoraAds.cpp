/*
 * Shows rewarded videos and ties the ad mediation's shared callbacks to the actions of the call
 * that asked for the video. `Start` stores the settings and listens for loads. `TryShowRewarded`
 * checks the settings, registers a `Request` for the reward, hidden and failure callbacks, and
 * shows the ad; the request then runs its actions and unsubscribes itself. Readiness is a flag
 * kept here: a finished load sets it and a show clears it, without asking the mediation.
 */
#include "services/ads/VelmoraAds.h"

#include <memory>
#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "services/analytics/VelmoraAnalytics.h"

namespace {

using VelmoraStudios::Suite::Analytics::VelmoraAnalytics;

WorldLocal<bool> s_IsRewardedReady;

AdCallbacks& RewardedCallbacks() { return AdMediation::Get().Callbacks(AdFormat::Rewarded); }

// Absent and switched-off settings give the same error, an empty unit id its own. The result
// refers into `Settings`, so it must not be kept past a change of them.
const VelmoraAdsSettings& CheckedSettings() {
    const std::optional<VelmoraAdsSettings>& settings = *VelmoraAds::Settings;
    if (!settings || !settings->isEnabled) {
        throw std::runtime_error("Velmora Ads is not enabled! Enable it from the Velmora Settings Window.");
    }
    if (settings->rewardedAdUnitId.empty()) {
        throw std::runtime_error("Rewarded ad unit ID is missing from Velmora Ads settings.");
    }
    return *settings;
}

/// One video, from the call that shows it until it closes or fails to display. Its subscriptions keep it alive.
struct Request {
    Action onRewarded;
    Action onClosed;
    std::optional<VelmoraAds::Reward> reward;
    std::optional<AnalyticsData> additionalData;
    SubscriptionId rewardHandler{};
    SubscriptionId hiddenHandler{};
    SubscriptionId failureHandler{};

    // Dropping the reward subscription at the end keeps a second reward callback from paying
    // again. The hidden and failure subscriptions stay, because the video still has to close.
    void Pay(const AdInfo& ad) {
        Invoke(onRewarded);
        if (CheckedSettings().reportsRewardVideoCollect) {
            if (!additionalData) additionalData.emplace();
            AnalyticsData& data = *additionalData;
            data.Set("ad_info", AnalyticsData{{"placement", ad.placement}, {"network", ad.network}});
            // An empty placement is reported as "Unknown" here, while "ad_info" keeps the empty
            // text.
            VelmoraAnalytics::RewardVideoCollect(ad.placement.empty() ? "Unknown" : ad.placement, reward, {}, data);
        }
        RewardedCallbacks().OnReceivedReward.Unsubscribe(rewardHandler);
    }

    // Hidden and failure both lead here, and removing both subscriptions makes the first of them
    // the last. After a paid video `rewardHandler` is unsubscribed a second time, so `Unsubscribe`
    // has to accept an id that is already gone.
    void End() {
        Invoke(onClosed);
        AdCallbacks& callbacks = RewardedCallbacks();
        callbacks.OnReceivedReward.Unsubscribe(rewardHandler);
        callbacks.OnHidden.Unsubscribe(hiddenHandler);
        callbacks.OnDisplayFailed.Unsubscribe(failureHandler);
    }
};

void Register(const std::shared_ptr<Request>& request) {
    AdCallbacks& callbacks = RewardedCallbacks();
    const auto end = [request](const auto&...) { request->End(); };
    request->rewardHandler = callbacks.OnReceivedReward.Subscribe(
        [request](const std::string&, const AdReward&, const AdInfo& ad) { request->Pay(ad); });
    request->hiddenHandler = callbacks.OnHidden.Subscribe(end);
    request->failureHandler = callbacks.OnDisplayFailed.Subscribe(end);
}

}  // namespace

void VelmoraAds::Start(VelmoraAdsSettings settings) {
    *Settings = std::move(settings);
    // A load that finished before this subscription does not set the flag, so `Start` belongs
    // before the first rewarded load.
    RewardedCallbacks().OnLoaded.Subscribe([](const std::string&, const AdInfo&) { SetRewardedReady(true); });
}

bool VelmoraAds::TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed,
                                 std::optional<Reward> reward, std::optional<AnalyticsData> additionalData) {
    // Comes first so that bad settings throw before either action has run or a request is
    // registered.
    const VelmoraAdsSettings& settings = CheckedSettings();
    if (!IsRewardedReady()) {
        LoadRewardedAd();
        Invoke(onClosed);
        return false;
    }

    // Registered before `Show`, so that a callback raised during that call still finds its
    // request. `additionalData` is copied, not moved, because the show report below needs it too.
    Register(std::make_shared<Request>(std::move(onRewarded), std::move(onClosed), std::move(reward), additionalData));
    AdMediation& mediation = AdMediation::Get();
    *LastShownDateTime = mediation.GetWorld().Setup().wallClock();
    mediation.Show(AdFormat::Rewarded, settings.rewardedAdUnitId, placement);
    if (settings.reportsRewardVideoShow) VelmoraAnalytics::RewardVideoShow(placement, "unknown", {}, additionalData);
    SetRewardedReady(false);
    return true;
}

bool VelmoraAds::IsRewardedReady() { return *s_IsRewardedReady; }

void VelmoraAds::LoadRewardedAd() {
    const std::string& unit = CheckedSettings().rewardedAdUnitId;
    AdMediation::Get().Load(AdFormat::Rewarded, unit);
}

void VelmoraAds::SetRewardedReady(bool isReady) {
    // Raises the event only on a change: a second load while a video is already ready tells the
    // listeners nothing.
    if (std::exchange(*s_IsRewardedReady, isReady) != isReady) OnRewardedStatusChanged.Raise(isReady);
}
