/*
 * Stands in for an ad network with a card and a banner strip, answering through the callbacks of
 * each format. `Load` starts a timer, and `FinishLoad` records in `m_Stock` whether the unit was
 * filled. `Show` spends that stock and plays the card, whose events are then reported for the ad
 * in `m_OnCard`. Banners take another path: creating, loading, showing and hiding all lead to
 * `UpdateBanner`, which compares what is due with what is visible.
 */
#include "platform/services/LocalAdMediation.h"

#include "engine/ui/Button.h"
#include "platform/services/HouseCard.h"

void LocalAdMediation::OnCreated() {
    m_Card->OnFinished.Subscribe(this, &LocalAdMediation::PayReward);
    m_Card->OnClicked.Subscribe(this, [this] { Announce(&AdCallbacks::OnClicked, m_OnCard.value()); });
    // `m_OnCard` is emptied before the callback runs, so a listener can already load or show the
    // next ad from inside it.
    m_Card->OnClosed.Subscribe(this, [this] { Announce(&AdCallbacks::OnHidden, std::exchange(m_OnCard, {}).value()); });
    m_Banner->OnClick.Subscribe(this, [this] {
        // A copy, because a listener to the first callback may destroy the banner and empty
        // `m_OnBanner` before the second.
        const Ad ad = m_OnBanner.value();
        Announce(&AdCallbacks::OnClicked, ad);
        Announce(&AdCallbacks::OnExpanded, ad);
    });
}

void LocalAdMediation::OnStart() {
    CallAfter(m_StartUpTime, [this] {
        m_IsInitialized = true;
        OnInitialized.Raise();
    });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
    Stock& stock = m_Stock[{format, unit}];
    // A unit that is already loaded may be loaded again, and the new result replaces the old one.
    // Looking up the stock adds an entry even when the request is ignored, but an empty one
    // doesn't count as ready.
    if (!m_IsInitialized || stock.loading.IsRunning() || (m_OnCard && m_OnCard->unit == unit)) return;
    const Ad ad{format, unit, {.network = c_Network}};
    stock.loading = CallAfter(m_LoadTime, [this, ad] { FinishLoad(ad); });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unit) const {
    const auto stock = m_Stock.find({format, unit});
    return stock != m_Stock.end() && stock->second.isLoaded;
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    const Ad ad{format, unit, {placement, c_Network}};
    Stock& stock = m_Stock[{format, unit}];
    // The stock is spent even if the ad then fails to display, so another `Show` needs another
    // `Load`.
    const bool isLoaded = std::exchange(stock.isLoaded, false);
    const bool isDisplayed = isLoaded && !m_OnCard && m_Mode != AdMode::Failing;
    if (isDisplayed) {
        // A reload may still be running for this unit, and it must not finish while the card is
        // up.
        stock.loading.Stop();
        m_OnCard = ad;
        m_Card->Play(format == AdFormat::Rewarded);
    }
    AnnounceDisplay(ad, isDisplayed);
}

void LocalAdMediation::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
    m_OnBanner = Ad{AdFormat::Banner, unit, {.network = c_Network}};
    Load(AdFormat::Banner, unit);
}

void LocalAdMediation::ShowBanner(const std::string& /*unit*/) {
    m_IsBannerWanted = true;
    UpdateBanner();
}

void LocalAdMediation::HideBanner(const std::string& /*unit*/) {
    m_IsBannerWanted = false;
    UpdateBanner();
}

void LocalAdMediation::DestroyBanner(const std::string& unit) {
    // Empties the entry and stops the load that it held, which would otherwise fill the stock of a
    // destroyed banner.
    std::exchange(m_Stock[{AdFormat::Banner, unit}], {}).loading.Stop();
    m_OnBanner.reset();
    HideBanner(unit);
}

void LocalAdMediation::FinishLoad(const Ad& ad) {
    const bool isFilled = m_Mode != AdMode::None;
    // Recorded before the callbacks, so that a listener who asks `IsReady` gets the new answer. An
    // unfilled load also drops an ad left from an earlier one.
    m_Stock[{ad.format, ad.unit}] = {.isLoaded = isFilled};
    if (isFilled) {
        Announce(&AdCallbacks::OnLoaded, ad);
    } else {
        Callbacks(ad.format).OnLoadFailed.Raise(ad.unit, c_NoFill);
    }
    if (ad.format == AdFormat::Banner) UpdateBanner();
}

void LocalAdMediation::Announce(AdCallbacks::AdEvent AdCallbacks::*callback, const Ad& ad) {
    (Callbacks(ad.format).*callback).Raise(ad.unit, ad.info);
}

/// In the next frame, so that no answer comes inside the call that asked for it.
void LocalAdMediation::AnnounceDisplay(const Ad& ad, bool isDisplayed) {
    CallAfter(0, [this, ad, isDisplayed] {
        if (isDisplayed) {
            Announce(&AdCallbacks::OnDisplayed, ad);
            Announce(&AdCallbacks::OnRevenuePaid, ad);
        } else {
            Callbacks(ad.format).OnDisplayFailed.Raise(ad.unit, c_CannotDisplay, ad.info);
        }
    });
}

void LocalAdMediation::PayReward() {
    const Ad ad = m_OnCard.value();
    // Other formats play the same card to its end and earn nothing.
    if (ad.format == AdFormat::Rewarded) Callbacks(ad.format).OnReceivedReward.Raise(ad.unit, {"reward", 1}, ad.info);
}

void LocalAdMediation::UpdateBanner() {
    SceneObject& strip = m_Banner->Object();
    const bool isDue = m_IsBannerWanted && m_OnBanner && IsReady(AdFormat::Banner, m_OnBanner->unit);
    // Nothing is announced while the strip already matches. In `Failing` mode the strip stays
    // hidden, so a banner that is due is answered with a display failure.
    if (isDue == strip.IsActive()) return;
    strip.SetActive(isDue && m_Mode != AdMode::Failing);
    if (isDue) AnnounceDisplay(*m_OnBanner, strip.IsActive());
}
