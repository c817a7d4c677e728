/*
 * Starts the analytics, attribution and ad services and connects the ad callbacks to the game.
 * `Initialize` leads to `InitCode`, at once or when the mediation reports that it is ready, and
 * `InitCode` starts the rest and subscribes. From then on an ad's reward or failure becomes a call
 * to `RVResulted`, and a hidden or failed ad has the next one loaded. `m_AdManager` may be absent,
 * but `m_SDKEventManager` must be set by the time `InitCode` runs.
 */
#include "services/SDKManager.h"

#include "engine/scene/World.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/Attribution.h"
#include "engine/services/Social.h"
#include "engine/storage/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/analytics/SDKEventManager.h"
#include "services/analytics/VelmoraAnalytics.h"
#include "widgets/toasts/InGameMessageManager.h"

namespace Kestrune::Core {

using VelmoraStudios::Suite::Analytics::VelmoraAnalytics;

void SDKManager::Initialize() {
    InitializeAnalyticsSdk();
    AdMediation& mediation = AdMediation::Get();
    // The mediation may be up before this object, so `InitCode` is then called directly instead of
    // waiting for the event.
    if (mediation.IsInitialized()) {
        InitCode();
    } else {
        mediation.OnInitialized.Subscribe(this, &SDKManager::InitCode);
    }
    mediation.SetUserId(GetWorld().GetPreferences().DeviceId());
}

void SDKManager::InitCode() {
    AdMediation::Get().Configuration();
    // An exception in one of these skips those after it in the lambda, while ad loading has a
    // guard of its own. The lambda captures no `this`, so the three functions have to stay static.
    RunGuarded([] {
        InitializeAttribution();
        InitializeVelmoraAnalytics();
        InitializeAdRevenueTracking();
    });
    if (m_AdManager) RunGuarded(AdManager::LoadAds);
    SubscribeToAds();
}

void SDKManager::SubscribeToAds() {
    AdCallbacks& interstitial = AdMediation::Get().Callbacks(AdFormat::Interstitial);
    AdCallbacks& rewarded = AdMediation::Get().Callbacks(AdFormat::Rewarded);
    AdCallbacks& banner = AdMediation::Get().Callbacks(AdFormat::Banner);
    SDKEventManager* events = &*m_SDKEventManager;

    for (AdCallbacks* format : {&interstitial, &rewarded, &banner}) {
        format->OnLoaded.Subscribe(events, &SDKEventManager::OnAdLoaded);
    }
    for (AdCallbacks* format : {&interstitial, &rewarded, &banner}) {
        format->OnLoadFailed.Subscribe(events, &SDKEventManager::OnAdLoadFail);
    }
    interstitial.OnDisplayed.Subscribe(events, &SDKEventManager::OnAdDisplayed);
    rewarded.OnDisplayed.Subscribe(events, &SDKEventManager::OnAdDisplayed);
    // For a banner, it is the expansion that is reported as a display.
    banner.OnExpanded.Subscribe(events, &SDKEventManager::OnAdDisplayed);
    interstitial.OnHidden.Subscribe(this, &SDKManager::OnInterstitialHidden);
    rewarded.OnHidden.Subscribe(this, &SDKManager::OnRVHidden);
    interstitial.OnDisplayFailed.Subscribe(this, &SDKManager::OnInterstitialDisplayFailed);
    rewarded.OnDisplayFailed.Subscribe(this, &SDKManager::OnRVDisplayFailed);
    rewarded.OnClicked.Subscribe(events, &SDKEventManager::OnAdClicked);
    rewarded.OnReceivedReward.Subscribe(events, &SDKEventManager::OnReceivedReward);
    // The same reward goes to two receivers: the event manager, and this object, which turns it
    // into a successful result.
    rewarded.OnReceivedReward.Subscribe(this, &SDKManager::OnRVReceivedReward);
}

void SDKManager::InitializeAnalyticsSdk() { AnalyticsSdk::Get().Initialize(); }

void SDKManager::InitializeAttribution() {
    Attribution& attribution = Attribution::Get();
    attribution.AddTracker(attribution.GetWorld().Create("Attribution"));
    attribution.Start({.appToken = s_AttributionAppToken,
                       .environment = AttributionConfiguration::Environment::Production,
                       .logLevel = Log::Level::Info,
                       .sendsInBackground = true});
}

void SDKManager::InitializeVelmoraAnalytics() {
    VelmoraAnalytics::SetWhitelistPriorityLevel(VelmoraAnalytics::EventPriorityLevel::P4);
    for (const char* country : {"br", "ca", "us", "in", "au"}) VelmoraAnalytics::AddWhitelistCountries({country});
    VelmoraAnalytics::GameStart();
}

void SDKManager::InitializeAdRevenueTracking() {
    using enum AdFormat;
    // Medium rectangles count here too, although `SubscribeToAds` follows just the other three
    // formats.
    for (const AdFormat format : {Rewarded, Interstitial, Banner, MediumRectangle}) {
        AdMediation::Get().Callbacks(format).OnRevenuePaid.Subscribe(OnAdRevenuePaidEvent);
    }
}

void SDKManager::RVRequested(const std::string& placementID) {
    // Without an ad manager the request ends here, and no result is raised for it.
    if (m_AdManager) m_AdManager->ShowRV(placementID);
}

void SDKManager::RVResulted(const std::string& placementID, bool isSuccessful) {
    // Listeners of the event are told even when there is no ad manager.
    OnRVResulted.Raise(placementID, isSuccessful);
    if (m_AdManager) m_AdManager->RVResulted(placementID, isSuccessful);
}

void SDKManager::DebugDisableAds(bool isDisabled) {
    if (m_AdManager) m_AdManager->Initialize(isDisabled);
}

void SDKManager::InitiateGDPR(const AdConfiguration& configuration) {
    Log::Info("Consent dialog state: {}", configuration.consentDialogState);
}

void SDKManager::InitializeAdTracking(const AdConfiguration& /*configuration*/) {
    Social& social = Social::Get();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation has to wait until `Social` is initialized, so it moves into the callback.
        social.Initialize([] { Social::Get().ActivateApp(); });
    }
}

void SDKManager::OnRVReceivedReward(const std::string& /*adID*/, const AdReward& /*reward*/, const AdInfo& adInfo) {
    // Success is reported with the reward and not when the ad is hidden. The ad's placement serves
    // as the placement ID.
    RVResulted(adInfo.placement, true);
}

void SDKManager::OnRVDisplayFailed(const std::string& adID, const AdError& errorInfo, const AdInfo& adInfo) {
    InGameMessageManager::ShowMessage(AdManager::c_NotReadyMessage);
    // The failed ad won't be shown, so a replacement is requested before the failure is passed on.
    AdManager::LoadRewardedAd();
    m_SDKEventManager->OnAdDisplayFailed(adID, errorInfo, adInfo);
    RVResulted(adInfo.placement, false);
}

void SDKManager::OnRVHidden(const std::string& /*adID*/, const AdInfo& /*adInfo*/) { AdManager::LoadRewardedAd(); }

void SDKManager::OnInterstitialHidden(const std::string& adID, const AdInfo& adInfo) {
    if (m_AdManager) m_AdManager->DisableAdInfo(adID, adInfo);
    AdManager::LoadInterstitialAd();
}

// A failed interstitial ends like a hidden one, with `DisableAdInfo` and a new load, and is also
// reported as a failure.
void SDKManager::OnInterstitialDisplayFailed(const std::string& adID, const AdError& errorInfo, const AdInfo& adInfo) {
    m_SDKEventManager->OnAdDisplayFailed(adID, errorInfo, adInfo);
    AdManager::LoadInterstitialAd();
    if (m_AdManager) m_AdManager->DisableAdInfo(adID, adInfo);
}

}  // namespace Kestrune::Core
