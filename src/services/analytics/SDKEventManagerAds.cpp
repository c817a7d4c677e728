/*
 * Turns ad mediation callbacks into publisher events on VelmoraAnalytics. The ad unit id is
 * matched against the ids in AdSettings to find the format, the format picks the event, and an id
 * that matches none is dropped. Displayed interstitials and rewarded ads also hand a count from a
 * settable hook to the targeted-event methods. The reward callback skips the format lookup and
 * tests only that the id is not empty.
 */
#include <optional>

#include "services/ads/AdSettings.h"
#include "services/analytics/SDKEventManager.h"
#include "services/analytics/VelmoraAnalytics.h"

namespace Kestrune::Core {
namespace {

using VelmoraStudios::Suite::Analytics::AdErrorReason;
using VelmoraStudios::Suite::Analytics::VelmoraAnalytics;

// The empty test comes first so that an empty id cannot match a setting that is itself empty. An
// empty result compares unequal to each format, so callers need no separate check.
std::optional<AdFormat> FormatOf(const std::string& adUnit) {
    if (adUnit.empty()) return {};
    if (adUnit == AdSettings::interstitialAdUnitIdAndroid) return AdFormat::Interstitial;
    if (adUnit == AdSettings::rewardedAdUnitIdAndroid) return AdFormat::Rewarded;
    if (adUnit == AdSettings::bannerAdUnitIdAndroid) return AdFormat::Banner;
    return {};
}

}  // namespace

void SDKEventManager::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    const auto format = FormatOf(adUnit);
    if (format == AdFormat::Interstitial) VelmoraAnalytics::InterstitialLoad(adInfo.placement, adInfo.network);
    if (format == AdFormat::Rewarded) VelmoraAnalytics::RewardVideoLoad(adInfo.placement, adInfo.network);
    if (format == AdFormat::Banner) VelmoraAnalytics::BannerLoad(adInfo.placement, adInfo.network);
}

void SDKEventManager::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    const auto format = FormatOf(adUnit);
    // Brace initialisation accepts an int code that has no enumerator, so the mediation's number
    // passes through as it is.
    const AdErrorReason reason{errorInfo.code};
    if (format == AdFormat::Interstitial) VelmoraAnalytics::InterstitialLoadFail("no_network", reason);
    // A load failure comes without an AdInfo, so fixed texts fill the network and placement.
    if (format == AdFormat::Rewarded) VelmoraAnalytics::RewardVideoLoadFail("no_network", {}, reason, "no_placement");
    if (format == AdFormat::Banner) VelmoraAnalytics::BannerLoadFail("no_network", reason);
}

void SDKEventManager::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) {
    const auto format = FormatOf(adUnit);
    if (format == AdFormat::Interstitial) {
        VelmoraAnalytics::InterstitialStart(adInfo.placement, adInfo.network);
        // Calling an unset std::function throws, so the hook is tested before it is called.
        if (const auto& count = *GetInterstitialAdShownAmount) WatchInterstitialTargetedEvent(count());
    } else if (format == AdFormat::Rewarded) {
        VelmoraAnalytics::RewardVideoStart(adInfo.placement, adInfo.network);
        if (const auto& count = *GetRewardedAdShownAmount) WatchRVTargetedEvent(count());
    } else if (format == AdFormat::Banner) {
        VelmoraAnalytics::BannerShow(adInfo.placement, adInfo.network);
    }
}

void SDKEventManager::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo) {
    const auto format = FormatOf(adUnit);
    const AdErrorReason reason{errorInfo.code};
    // Binds by position: placement has to stay the first member of AdInfo and network the second.
    const auto& [placement, network] = adInfo;
    if (format == AdFormat::Interstitial) VelmoraAnalytics::InterstitialShowFail(placement, network, {}, reason);
    if (format == AdFormat::Rewarded) VelmoraAnalytics::RewardVideoShowFail(placement, network, reason);
    if (format == AdFormat::Banner) VelmoraAnalytics::BannerShowFail(placement, network, reason);
}

void SDKEventManager::OnAdClicked(const std::string& adUnit, const AdInfo& adInfo) {
    if (FormatOf(adUnit) == AdFormat::Rewarded) VelmoraAnalytics::RewardVideoClick(adInfo.placement, adInfo.network);
}

void SDKEventManager::OnAdHidden(const std::string& adUnit, const AdInfo& adInfo) {
    if (FormatOf(adUnit) == AdFormat::Rewarded) VelmoraAnalytics::RewardVideoEnd(adInfo.placement, adInfo.network);
}

void SDKEventManager::OnReceivedReward(const std::string& adUnit, const AdReward& /*reward*/, const AdInfo& adInfo) {
    // The reward itself is not passed on; the publisher gets the placement and an empty reward.
    if (!adUnit.empty()) VelmoraAnalytics::RewardVideoCollect(adInfo.placement);
}

}  // namespace Kestrune::Core
