#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/services/AdMediation.h"
#include "platform/services/AdMode.h"

class Button;
class HouseCard;

/// Serves the game's own ads, on game time and with no network. It never retries by itself: one request, one answer.
class LocalAdMediation final : public AdMediation {
public:
    static constexpr const char* c_Network = "house";
    static constexpr AdError c_NoFill{3};
    static constexpr AdError c_CannotDisplay{4};

    AdMode m_Mode = AdMode::Ready;
    float m_StartUpTime = 0.2f;  ///< Seconds.
    float m_LoadTime = 0.3f;     ///< Seconds.
    Ref<HouseCard> m_Card;
    Ref<Button> m_Banner;  ///< Its object is active while the banner shows. A tap counts as expanding it.

    void OnCreated() override;
    void OnStart() override;

    bool IsInitialized() const override { return m_IsInitialized; }
    AdConfiguration Configuration() const override { return {.consentDialogState = "DoesNotApply"}; }
    void SetUserId(const std::string& id) override { m_UserId = id; }
    const std::string& UserId() const { return m_UserId; }

    /// Ignored before the start-up has ended, and while that unit is loading or on the screen.
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

private:
    struct Stock {
        SequenceHandle loading;
        bool isLoaded = false;
    };
    struct Ad {
        AdFormat format;
        std::string unit;
        AdInfo info;
    };

    void FinishLoad(const Ad& ad);
    void Announce(AdCallbacks::AdEvent AdCallbacks::*callback, const Ad& ad);
    void AnnounceDisplay(const Ad& ad, bool isDisplayed);
    void PayReward();
    void UpdateBanner();

    bool m_IsInitialized = false;
    std::string m_UserId;
    std::map<std::pair<AdFormat, std::string>, Stock> m_Stock;
    std::optional<Ad> m_OnCard;
    std::optional<Ad> m_OnBanner;
    bool m_IsBannerWanted = false;
};
