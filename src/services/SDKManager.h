#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdMediation.h"

namespace Kestrune::Core {

class AdManager;
class SDKEventManager;

/// Starts the outside services, then routes the ad mediation's callbacks to the analytics layer and the ad manager.
class SDKManager : public Component {
public:
    Ref<SDKEventManager> m_SDKEventManager;
    Ref<AdManager> m_AdManager;  ///< May be absent.

    /// The placement of a rewarded video, and whether it paid or failed to display.
    static inline StaticEvent<const std::string&, bool> OnRVResulted;
    static inline std::string s_AttributionAppToken;

    /// Once, after the save file is loaded.
    void Initialize();

    void RVRequested(const std::string& placementID);
    void RVResulted(const std::string& placementID, bool isSuccessful);
    void DebugDisableAds(bool isDisabled);
    void InitiateGDPR(const AdConfiguration& configuration);
    static void InitializeAdTracking(const AdConfiguration& configuration);

    /// Hooks for a build that has ad breaks, ad elements in its interface, or a backend.
    void StartInterstitialSequence(float /*additionalDelay*/) {}
    void ActivateUIAdElements(bool /*isActive*/) {}
    static void InitializeBackend() {}
    void BackendInitialized(bool /*isSuccess*/) {}

private:
    /// The part of the start-up that waits for the ad mediation.
    void InitCode();
    void SubscribeToAds();

    static void InitializeAnalyticsSdk();
    static void InitializeAttribution();
    static void InitializeVelmoraAnalytics();
    static void InitializeAdRevenueTracking();

    void OnRVReceivedReward(const std::string& adID, const AdReward& reward, const AdInfo& adInfo);
    void OnRVDisplayFailed(const std::string& adID, const AdError& errorInfo, const AdInfo& adInfo);
    void OnRVHidden(const std::string& adID, const AdInfo& adInfo);
    void OnInterstitialHidden(const std::string& adID, const AdInfo& adInfo);
    void OnInterstitialDisplayFailed(const std::string& adID, const AdError& errorInfo, const AdInfo& adInfo);
    static void OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {}
};

}  // namespace Kestrune::Core
