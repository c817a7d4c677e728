#pragma once

#include <array>
#include <string>

#include "engine/services/Service.h"

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
enum class BannerPosition { BottomCenter };

struct AdInfo {
    std::string placement;  ///< Empty until the ad is shown under one.
    std::string network;
};

struct AdError {
    int code = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdConfiguration {
    std::string consentDialogState;
};

/// What happens to the ads of one format. The first argument is always the ad unit's id.
struct AdCallbacks {
    using AdEvent = Event<const std::string&, const AdInfo&>;

    AdEvent OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    AdEvent OnDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;  ///< No `OnHidden` follows.
    AdEvent OnExpanded;
    AdEvent OnClicked;
    Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;
    AdEvent OnRevenuePaid;
    AdEvent OnHidden;
};

/// Finds and shows ads. It starts by itself, and answers every request through the format's callbacks.
class AdMediation : public Service<AdMediation> {
public:
    Event<> OnInitialized;

    virtual bool IsInitialized() const = 0;
    virtual AdConfiguration Configuration() const = 0;
    virtual void SetUserId(const std::string& id) = 0;

    /// For the full-screen formats. A loaded ad can be shown once.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    AdCallbacks& Callbacks(AdFormat format) { return m_Callbacks[static_cast<int>(format)]; }

private:
    std::array<AdCallbacks, 4> m_Callbacks;
};
