#pragma once

#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/WorldSetup.h"
#include "engine/services/AnalyticsData.h"
#include "services/analytics/Product.h"

struct VelmoraAdsSettings {
    bool isEnabled = false;
    std::string rewardedAdUnitId;
    bool reportsRewardVideoShow = false;
    bool reportsRewardVideoCollect = false;
};

/// The publisher's ads facade, through which every rewarded video is shown.
class VelmoraAds {
public:
    using Reward = VelmoraStudios::Suite::Analytics::Reward;

    static inline WorldLocal<std::optional<VelmoraAdsSettings>> Settings;
    static inline WorldLocal<std::optional<WallTime>> LastShownDateTime;
    static inline StaticEvent<bool> OnRewardedStatusChanged;

    /// Takes the settings, and from then on follows the ad mediation's rewarded loads.
    static void Start(VelmoraAdsSettings settings);

    /// `onRewarded` runs at most once, when the video pays. `onClosed` runs exactly once: when the video closes or
    /// fails to display, or at once when none is ready, which is when the result is false. Throws, and runs neither,
    /// when the settings are missing, switched off or lack a unit id.
    static bool TryShowRewarded(const std::string& placement, Action onRewarded, Action onClosed = {},
                                std::optional<Reward> reward = {}, std::optional<AnalyticsData> additionalData = {});
    static bool IsRewardedReady();
    static void LoadRewardedAd();

private:
    static void SetRewardedReady(bool isReady);
};
