#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdMediation.h"

class CanvasGroup;
class Rect;
class TransparentBackgroundController;

namespace Kestrune::Core {

class AdSettings;

/// Loads the three ad formats, keeps the banner, and runs the ad break that leads into an interstitial.
class AdManager : public Component {
public:
    static constexpr const char* c_NotReadyMessage = "Ad not ready";
    static constexpr int c_AdBreakCoins = 20;

    Ref<TransparentBackgroundController> m_TransparentBackgroundController;
    Ref<CanvasGroup> m_AdBreakGroup;
    Ref<AdSettings> m_AdSettings;
    Ref<Rect> m_RewardPosition;
    float m_InterLastShownTime = 0;      ///< The game time of the last ad break or paid video.
    float m_InterstitialInterval = 120;  ///< Seconds.

    static inline WorldLocal<bool> isBannerCreated;
    static inline StaticEvent<bool> OnInterUIActivated;
    static inline StaticEvent<int> OnInterRewardCollected;

    static void LoadAds();
    static void LoadInterstitialAd();
    static void LoadRewardedAd();
    /// Replaces the banner, if there is one, and shows the new one.
    static void loadBannerAd();
    static void ShowInterstitial();
    static std::array<std::string, 4> AdUnitIDs();

    void PreInitialize() {}
    void Initialize(bool isDisabled);
    bool IsInitialized() const;
    void GDPRClosed();
    void HideBanner();

    void ShowRV(const std::string& placement);
    void RVResulted(const std::string& placementID, bool isSuccessful);

    void ResetInterstitialTimer();
    /// The hook for paced ad breaks, of which this game has none.
    void StartInterstitialSequence(float /*additionalDelay*/) {}
    /// An ad break now, if an interstitial is ready. Otherwise it loads one.
    void ForceInterstitialSequence(float additionalDelay);
    /// Removes the ad-break overlay, if it is there.
    void DisableAdInfo(const std::string& placement, const AdInfo& adInfo);

    TimedSequence DelayedAdCorrections();
    TimedSequence InterstitialSequence(float additionalDelay);
    TimedSequence AdBreakFadeSequence(float targetAlpha, float duration);
};

}  // namespace Kestrune::Core
