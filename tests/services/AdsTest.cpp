/*
 * Plays rewarded videos, interstitials and banners on the local ad mediation, and checks which
 * buttons a player can reach, which callbacks ran and what reached the log. Most tests call
 * `StartUp` first, which lets the first loads finish and empties the log, then ask for an ad, run
 * the world's clock and press buttons by name. `calls` collects what the callbacks of a request
 * report, and `results` what the static event for rewarded videos reports. Taking the log also
 * empties it, so an expectation covers only what was logged since the last take.
 */
#include "ServicesFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/overlays/Overlays.h"
#include "scenes/skin/Skin.h"
#include "services/ads/AdManager.h"
#include "services/ads/VelmoraAds.h"

namespace {

using Kestrune::Core::AdManager;
using Kestrune::Core::SDKManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public ServicesFixture {
protected:
    AdsTest() {
        AddToasts(scene);
        // A paid result is marked with a plus and an unpaid one with a minus: "first" becomes
        // "first+".
        SDKManager::OnRVResulted.Subscribe(
            [this](const std::string& placement, bool isPaid) { results.push_back(placement + (isPaid ? "+" : "-")); });
    }

    // Returns the facade's answer. The closed callback may run before that answer is returned, as
    // it does for "unfilled" below. The lambdas hold their own copy of the placement, because a
    // video outlives the caller's string.
    bool Ask(const std::string& placement) {
        return VelmoraAds::TryShowRewarded(
            placement, [=, this] { calls.push_back(placement + " paid"); },
            [=, this] { calls.push_back(placement + " closed"); });
    }

    AdManager& manager = *world.Find<AdManager>();
    Lines calls;
    Lines results;
};

TEST_F(AdsTest, AVideoCoversEveryPopupPaysOnceAtItsEndAndIsLoadedAgain) {
    // The popup's button fills the screen, so if "game" drops out of the reachable buttons, the
    // video lies above the popup.
    Skin::MakeClickable(Skin::AddBox(Skin::AddScreen(scene, "Popup", 50'000'000), "game", Skin::Fill()));
    StartUp();
    EXPECT_THAT(ReachableButtons(), ElementsAre("game", "banner"));

    ASSERT_TRUE(Ask("first"));
    EXPECT_FALSE(VelmoraAds::IsRewardedReady());
    EXPECT_THAT(ReachableButtons(), ElementsAre("ad-link", "ad-close"));
    // The reward is due 3 s after the start. At 2.9 s the countdown still shows its last second
    // and nothing may have been paid.
    world.Run(2.9f);
    EXPECT_TRUE(Shows("Reward in 1"));
    EXPECT_THAT(calls, IsEmpty());
    Press("ad-link");
    world.Run(5);
    EXPECT_THAT(calls, ElementsAre("first paid"));
    // `StartUp` takes 1 s and the video 3 s, so a time taken at the end of the video is about 4.
    // One taken now would be near 9.
    EXPECT_NEAR(manager.m_InterLastShownTime, 4, 0.05f);

    Press("ad-continue");
    world.Run(1);
    EXPECT_THAT(calls, ElementsAre("first paid", "first closed"));
    EXPECT_THAT(results, ElementsAre("first+"));
    EXPECT_THAT(ReachableButtons(), ElementsAre("game", "banner"));
    // The next load is logged last, after the reward has been collected.
    EXPECT_THAT(TakeCalls(), ElementsAre("publisher RewardVideoShow [first,unknown,null,null]",
                                         "publisher RewardVideoStart [first,house,null,null]",
                                         "publisher RewardVideoClick [first,house,null,null]",
                                         "publisher RewardVideoCollect [first,null,null,null]",
                                         "publisher RewardVideoLoad [,house,null,null]"));
    EXPECT_TRUE(VelmoraAds::IsRewardedReady());
}

TEST_F(AdsTest, ARequestThatEndedUnpaidIsNotPaidByALaterVideo) {
    StartUp(AdMode::Failing);
    // The request is accepted although the display is going to fail; the failure arrives while the
    // world runs.
    ASSERT_TRUE(Ask("failed"));
    world.Run(0.2f);
    EXPECT_TRUE(Shows("Ad not ready"));
    EXPECT_THAT(calls, ElementsAre("failed closed")) << "the request ends at the failure";
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    // The long wait would expose a repeated attempt or a second callback: the log must hold one
    // show, one failure and one load.
    world.Run(30);
    EXPECT_THAT(TakeCalls(), ElementsAre("publisher RewardVideoShow [failed,unknown,null,null]",
                                         "publisher RewardVideoShowFail [failed,house,4,null,null]",
                                         "publisher RewardVideoLoad [,house,null,null]"));

    ads.m_Mode = AdMode::Ready;
    ASSERT_TRUE(Ask("skipped"));
    // At 2.5 s the reward is still half a second away, so closing now ends the request unpaid.
    world.Run(2.5f);
    Press("ad-close");
    world.Run(5);

    ASSERT_TRUE(Ask("watched"));
    // A request made while a video is up is turned down and closes at once, which puts "meanwhile
    // closed" ahead of "watched paid".
    EXPECT_FALSE(Ask("meanwhile"));
    world.Run(3.1f);
    EXPECT_FALSE(VelmoraAds::IsRewardedReady()) << "nothing loads behind the card";
    Press("ad-close");
    EXPECT_THAT(calls,
                ElementsAre("failed closed", "skipped closed", "meanwhile closed", "watched paid", "watched closed"));
    // The skipped video and the refused request leave no entry here, unlike the failed one. Only
    // `calls` shows that they ended.
    EXPECT_THAT(results, ElementsAre("failed-", "watched+"));
}

TEST_F(AdsTest, WithNoFillEachRequestClosesAtOnceAndCostsOneLoad) {
    // A request before `Initialize` is turned down too, but its closed callback still runs.
    EXPECT_FALSE(Ask("early"));
    ads.m_Mode = AdMode::None;
    services.sdkManager->Initialize();
    world.Run(1);
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"publisher InterstitialLoadFail [no_network,3,null,null]",
                                                    "publisher BannerLoadFail [no_network,3,null]"}));
    EXPECT_FALSE(Ask("unfilled"));
    EXPECT_THAT(calls, ElementsAre("early closed", "unfilled closed"));
    // In 30 s the load that the request caused must not be repeated, so the log holds a single
    // record.
    world.Run(30);
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].dump(), R"({"to":"publisher","event":"RewardVideoLoadFail","data":{"network":"no_network",)"
                             R"("level":null,"reason":3,"placement":"no_placement","additionalData":null}})");

    ads.m_Mode = AdMode::Ready;
    // The answer doesn't matter here; the request is what sets off a new load, which succeeds in
    // the new mode.
    Ask("unfilled");
    world.Run(1);
    EXPECT_TRUE(VelmoraAds::IsRewardedReady());
}

TEST_F(AdsTest, ThePublishersSettingsRuleTheFacade) {
    StartUp();
    // This has to be a reference, so that the changes below reach the settings that the facade
    // reads.
    std::optional<VelmoraAdsSettings>& settings = *VelmoraAds::Settings;
    const VelmoraAdsSettings shipped = *settings;
    // Settings that rule ads out raise an exception instead of running the closed callback, which
    // is why `calls` stays empty.
    const auto refuses = [this](const char* reason) {
        EXPECT_THAT([this] { Ask("refused"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    };
    settings->rewardedAdUnitId.clear();
    refuses("unit ID is missing");
    // The unit ID is still empty here, yet the message is about the switch, so the switch is
    // checked first. Missing settings count as switched off.
    settings->isEnabled = false;
    refuses("not enabled");
    settings.reset();
    refuses("not enabled");
    EXPECT_THAT(calls, IsEmpty());

    settings = {true, shipped.rewardedAdUnitId, false, true};
    // Empty callbacks are allowed. The caller's data comes back in the third record, with
    // `ad_info` added after it.
    VelmoraAds::TryShowRewarded("spot", {}, {}, {}, AnalyticsData{{"from", "menu"}});
    world.Run(3.1f);
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0]["event"], "RewardVideoStart");
    EXPECT_EQ(log[2]["data"].dump(), R"({"placement":"spot","reward":null,"level":null,"additionalData":)"
                                     R"({"from":"menu","ad_info":{"placement":"spot","network":"house"}}})");
}

TEST_F(AdsTest, AnAdBreakLeadsIntoAnInterstitialAndGoesWhetherOrNotThatDisplays) {
    StartUp();
    // Both subscribers write to the same list, so the expectations also check the order: the break
    // comes on before its 20 coins are paid.
    AdManager::OnInterUIActivated.Subscribe([this](bool isOn) { calls.push_back(isOn ? "on" : "off"); });
    AdManager::OnInterRewardCollected.Subscribe([this](int coins) { calls.push_back(std::to_string(coins)); });
    manager.DisableAdInfo("", {});

    manager.ForceInterstitialSequence(0.5f);
    world.Run(1);
    EXPECT_EQ(manager.m_AdBreakGroup->m_Alpha, 1);
    EXPECT_THAT(calls, ElementsAre("on", "20"));
    world.Run(5);
    Press("ad-close");
    EXPECT_FALSE(Shows("Ad break"));
    world.Run(1);

    // A failed display must end the break just as a closed one does, or it would stay on the
    // screen. The coins are paid in this case as well.
    ads.m_Mode = AdMode::Failing;
    manager.ForceInterstitialSequence(0);
    world.Run(3);
    EXPECT_FALSE(Shows("Ad break"));
    EXPECT_THAT(calls, ElementsAre("on", "20", "off", "on", "20", "off"));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(TakeCalls(), ElementsAre("publisher InterstitialStart [interstitial,house,null,null]",
                                         "publisher InterstitialLoad [,house,null,null]",
                                         "publisher InterstitialShowFail [interstitial,house,null,4,null]",
                                         "publisher InterstitialLoad [,house,null,null]"));
}

TEST_F(AdsTest, TheBannerCanBeTappedHiddenAndMadeAgain) {
    StartUp();
    Press("banner");
    AdManager::loadBannerAd();
    EXPECT_THAT(ReachableButtons(), IsEmpty()) << "The old banner goes before the new one has loaded.";
    world.Run(1);
    manager.HideBanner();
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    AdManager::loadBannerAd();
    // This call comes before the banner of the previous one has loaded. The two together log one
    // `BannerLoad`, the other being from the first reload.
    AdManager::loadBannerAd();
    world.Run(1);
    EXPECT_THAT(ReachableButtons(), Contains("banner"));
    EXPECT_THAT(TakeEventNames(), ElementsAre("BannerShow", "BannerLoad", "BannerLoad"));
}

}  // namespace
