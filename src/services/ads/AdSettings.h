/*
 * Holds the ad unit ids as static strings, one set for the whole process, and hands them out
 * through accessors. The strings are empty until the settings are loaded. The accessors return
 * references, so a reference taken early shows the ids once they are loaded, whereas `AdUnitIDs`
 * returns copies that stay as they were.
 */
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace Kestrune::Core {

/// The ad unit ids, as `LoadServiceSettings` read them. The game uses the Android ones on every platform.
class AdSettings : public Component {
public:
    // The settings loader keeps a pointer to each of these strings in its key table, so renaming
    // or removing one means changing that table too.
    static inline std::string rewardedAdUnitIdAndroid;
    static inline std::string rewardedAdUnitIdIos;
    static inline std::string interstitialAdUnitIdAndroid;
    static inline std::string interstitialAdUnitIdIos;
    static inline std::string bannerAdUnitIdAndroid;
    static inline std::string bannerAdUnitIdIos;
    static inline std::string crossPromoAdUnitIdAndroid;
    static inline std::string crossPromoAdUnitIdIos;
    static inline std::string m_SecondNetworkAppId_Android;
    static inline std::string m_BannerUUID_Android;
    static inline std::string m_InterUUID_Android;
    static inline std::string m_RewardedUUID_Android;
    static inline std::string m_SecondNetworkAppId_iOS;
    static inline std::string m_BannerUUID_iOS;
    static inline std::string m_InterUUID_iOS;
    static inline std::string m_RewardedUUID_iOS;

    static const std::string& InterstitialAdUnit() { return interstitialAdUnitIdAndroid; }
    static const std::string& RewardedAdUnit() { return rewardedAdUnitIdAndroid; }
    static const std::string& BannerAdUnit() { return bannerAdUnitIdAndroid; }
    static const std::string& CrossPromoAdUnit() { return crossPromoAdUnitIdAndroid; }
    static const std::string& SecondNetworkAppID() { return m_SecondNetworkAppId_Android; }
    static const std::string& SecondNetworkBannerUuidAndroid() { return m_BannerUUID_Android; }
    static const std::string& SecondNetworkInterUuidAndroid() { return m_InterUUID_Android; }
    static const std::string& SecondNetworkRewardedUuidAndroid() { return m_RewardedUUID_Android; }

    // The order is interstitial, rewarded, banner, cross promotion, which differs from the order
    // of the fields. Code that picks an id by index depends on it.
    static std::array<std::string, 4> AdUnitIDs() {
        return {InterstitialAdUnit(), RewardedAdUnit(), BannerAdUnit(), CrossPromoAdUnit()};
    }
};

}  // namespace Kestrune::Core
