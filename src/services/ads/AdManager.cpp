/*
 * Asks the ad mediation for interstitials, rewarded videos and the banner, and stages the overlay
 * that leads into an interstitial. `ForceInterstitialSequence` checks that an ad is ready and
 * starts `InterstitialSequence`, which fades the overlay in, raises the coin event and shows the
 * ad. `DisableAdInfo` takes the overlay down again. The loading methods are static and share just
 * the banner flag, while the timer and the overlay belong to the component.
 */
#include "services/ads/AdManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ads/AdSettings.h"
#include "widgets/animations/SmoothFade.h"
#include "widgets/family/TransparentBackgroundController.h"
#include "widgets/toasts/InGameMessageManager.h"

namespace Kestrune::Core {
namespace {

constexpr float c_FadeDuration = 0.25f;

}  // namespace

void AdManager::LoadAds() {
    if (!AdMediation::Get().IsInitialized()) {
        Log::Warning("No ads are loaded: the ad mediation SDK is not initialised");
        return;
    }
    LoadInterstitialAd();
    LoadRewardedAd();
    loadBannerAd();
}

void AdManager::LoadInterstitialAd() {
    AdMediation::Get().Load(AdFormat::Interstitial, AdSettings::InterstitialAdUnit());
}

void AdManager::LoadRewardedAd() { AdMediation::Get().Load(AdFormat::Rewarded, AdSettings::RewardedAdUnit()); }

void AdManager::loadBannerAd() {
    AdMediation& mediation = AdMediation::Get();
    const std::string& unit = AdSettings::BannerAdUnit();
    // `LoadAds` and `GDPRClosed` both come through here. The flag lets the second call destroy the
    // first banner, so that two are never created for the same unit.
    if (std::exchange(*isBannerCreated, false)) mediation.DestroyBanner(unit);
    mediation.CreateBanner(unit, BannerPosition::BottomCenter);
    *isBannerCreated = true;
    mediation.ShowBanner(unit);
}

void AdManager::ShowInterstitial() {
    AdMediation::Get().Show(AdFormat::Interstitial, AdSettings::InterstitialAdUnit(), "interstitial");
}

std::array<std::string, 4> AdManager::AdUnitIDs() { return AdSettings::AdUnitIDs(); }

void AdManager::Initialize(bool /*isDisabled*/) {
    ResetInterstitialTimer();
    // Asks for a rewarded video again five seconds later, whatever `LoadAds` has requested by
    // then.
    StartSequence(DelayedAdCorrections());
}

bool AdManager::IsInitialized() const { return AdMediation::Get().IsInitialized(); }

void AdManager::GDPRClosed() {
    loadBannerAd();
    LoadInterstitialAd();
    LoadRewardedAd();
}

void AdManager::HideBanner() { AdMediation::Get().HideBanner(AdSettings::BannerAdUnit()); }

void AdManager::ShowRV(const std::string& placement) {
    AdMediation& mediation = AdMediation::Get();
    if (!mediation.IsReady(AdFormat::Rewarded, AdSettings::RewardedAdUnit())) {
        InGameMessageManager::ShowMessage(c_NotReadyMessage);
    }
    mediation.Show(AdFormat::Rewarded, AdSettings::RewardedAdUnit(), placement);
}

void AdManager::RVResulted(const std::string& /*placementID*/, bool isSuccessful) {
    if (isSuccessful) ResetInterstitialTimer();
}

void AdManager::ResetInterstitialTimer() { m_InterLastShownTime = static_cast<float>(Now()); }

void AdManager::ForceInterstitialSequence(float additionalDelay) {
    // Readiness is checked before the delay, not after it, and the timer restarts when the break
    // begins rather than when the ad appears.
    if (!AdMediation::Get().IsReady(AdFormat::Interstitial, AdSettings::InterstitialAdUnit())) {
        LoadInterstitialAd();
        return;
    }
    ResetInterstitialTimer();
    StartSequence(InterstitialSequence(additionalDelay));
}

void AdManager::DisableAdInfo(const std::string& /*placement*/, const AdInfo& /*adInfo*/) {
    // Goes on if the group is running or its alpha is exactly 1. The equality can be relied on
    // after a fade-in because `AdBreakFadeSequence` ends by assigning the target itself.
    if (!m_AdBreakGroup->IsRunning() && m_AdBreakGroup->m_Alpha != 1) return;
    OnInterUIActivated.Raise(false);
    m_TransparentBackgroundController->SetTransparentBackground(false, c_FadeDuration, false, true);
    StartSequence(AdBreakFadeSequence(0, 0));
}

TimedSequence AdManager::DelayedAdCorrections() {
    co_await Seconds(5);
    LoadRewardedAd();
}

// With an `additionalDelay` of 2, the overlay starts to fade in at about 2 s, the coin event is
// raised at 2.2 s and the ad is shown at 3.7 s. The 0.25 s fade is started but not awaited, so it
// runs beside these steps and has time to end before the ad.
TimedSequence AdManager::InterstitialSequence(float additionalDelay) {
    co_await Seconds(additionalDelay);
    OnInterUIActivated.Raise(true);
    m_TransparentBackgroundController->SetTransparentBackground(true, c_FadeDuration, false, true);
    StartSequence(AdBreakFadeSequence(1, c_FadeDuration));
    co_await Seconds(0.2f);
    OnInterRewardCollected.Raise(c_AdBreakCoins);
    co_await Seconds(1.5f);
    ShowInterstitial();
}

TimedSequence AdManager::AdBreakFadeSequence(float targetAlpha, float duration) {
    m_AdBreakGroup->Object().SetActive(true);
    // A fade-in starts from 0 whatever the alpha is now. A fade-out starts from the current alpha,
    // so a half-visible overlay does not jump to full first.
    const float startAlpha = targetAlpha > 0 ? 0 : m_AdBreakGroup->m_Alpha;
    auto fade = SmoothFade(&GetWorld(), startAlpha, targetAlpha, duration,
                           [this](float alpha) { m_AdBreakGroup->m_Alpha = alpha; });
    co_await fade;
    m_AdBreakGroup->m_Alpha = targetAlpha;
    // The object is switched off only after the fade to 0 has ended, since before that it still
    // has to be drawn.
    if (targetAlpha == 0) m_AdBreakGroup->Object().SetActive(false);
}

}  // namespace Kestrune::Core
