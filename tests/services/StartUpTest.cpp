/*
 * Follows the services from `Initialize` to the first ads, along with the loading overlay that
 * hides this and the request for a store review. Time matters throughout: the tests stop the clock
 * just before and just after a limit and look at the log or the screen. Each has a fresh world
 * and, except where it says otherwise, starts with uninitialised services.
 */
#include "ServicesFixture.h"
#include "engine/services/Attribution.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "platform/services/LocalStoreReview.h"
#include "services/LoadingScene.h"
#include "services/ReviewPromt.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdSettings.h"
#include "support/CapturedLog.h"

namespace {

using Kestrune::Core::AdSettings;
using Kestrune::Core::SDKManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

using StartUpTest = ServicesFixture;

TEST_F(StartUpTest, AllButTheUserIdWaitsForTheAdMediation) {
    services.sdkManager->Initialize();
    // The user ID is set during `Initialize` itself, before any time has passed. The attribution
    // follows between 0.1 s and 0.25 s.
    EXPECT_EQ(ads.UserId(), world.GetPreferences().DeviceId());
    world.Run(0.1f);
    EXPECT_THAT(TakeLog(), IsEmpty());

    world.Run(0.15f);
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0]["data"]["appToken"].get<std::string>(), MatchesRegex("[a-z0-9]{12}"));
    EXPECT_EQ(log[0]["data"]["environment"], "production");

    world.Run(10);
    SDKManager::InitializeAdTracking({});
    world.RunFrames(2);
    // Two calls log one `Initialize` but two activations, so only the first call sets up the
    // tracking.
    SDKManager::InitializeAdTracking({});
    world.SetFocus(false);
    EXPECT_THAT(TakeEventNames(), ElementsAre("InterstitialLoad", "RewardVideoLoad", "BannerLoad", "Initialize",
                                              "ActivateApp", "ActivateApp", "Pause"));
}

TEST_F(StartUpTest, AdsLoadEvenIfTheAttributionFails) {
    Attribution::Get().DestroyComponent();
    world.Run(1);
    CapturedLog log;
    services.sdkManager->Initialize();
    // `Initialize` logs one error about the missing component. It has to be taken here, or it
    // would fail the test when `log` is destroyed.
    EXPECT_EQ(log.Take("Ref"), 1);
    world.Run(1);
    EXPECT_THAT(TakeEventNames(), ElementsAre("InterstitialLoad", "RewardVideoLoad", "BannerLoad"));
}

TEST_F(StartUpTest, TheShippedSettingsHaveTheRightFormAndBrokenOnesAreNamed) {
    const auto unit = MatchesRegex("[0-9a-f]{16}");
    EXPECT_THAT(AdSettings::AdUnitIDs(), ElementsAre(unit, unit, unit, "0"));
    EXPECT_THAT(AdSettings::SecondNetworkAppID(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    const auto file = world.Setup().dataFolder / "broken.json";
    // The section exists but is empty, so the message must name the missing key as well as the
    // file.
    Files::WriteDurably(file, R"({"adUnits": {}})");
    EXPECT_THAT([&] { LoadServiceSettings(file); },
                testing::ThrowsMessage<std::runtime_error>(MatchesRegex(".*broken.json.*rewardedAdUnitIdAndroid.*")));
}

TEST_F(StartUpTest, TheLoadingOverlayKeepsEveryTouchForASecond) {
    std::vector<bool> statuses;
    // Subscribing before the overlay is added makes sure that its first status is caught.
    LoadingScene::OnSceneLoadStatusChange.Subscribe([&](bool isShown) { statuses.push_back(isShown); });
    AddLoadingOverlay(scene);
    // A pixel at the very edge shows that the overlay covers the whole screen.
    EXPECT_TRUE(world.GetInterface().Raycast({1, 959}));
    services.sdkManager->Initialize();
    world.Run(0.9f);
    EXPECT_THAT(ReachableButtons(), IsEmpty());
    // The bar fills evenly over one second, so after 0.9 s it stands at 0.9.
    EXPECT_NEAR(world.Find<LoadingScene>()->m_FillImage->m_FillAmount, 0.9f, 0.02f);
    world.Run(0.15f);
    EXPECT_THAT(ReachableButtons(), ElementsAre("banner"));
    EXPECT_THAT(statuses, ElementsAre(true, true, false));
}

TEST_F(StartUpTest, LoadingWaitsForItsTimeOutUnlessAFetchCompletes) {
    for (const bool isFetched : {false, true}) {
        SceneObject& holder = scene.AddChild("Holder");
        AddLoadingOverlay(holder);
        LoadingScene& loading = *holder.GetInTree<LoadingScene>();
        // The overlay has to work without its bar too.
        loading.m_FillImage = nullptr;
        loading.m_TimeOutDuration = 3;
        // A completed fetch ends the wait after the minimum of 1 s, even when it passes false.
        // Without one, the full 3 s pass.
        if (isFetched) loading.OnRemoteFetchCompleted(false);
        const double start = world.Now();
        world.RunUntil([this] { return !world.GetInterface().Raycast({270, 480}); });
        EXPECT_NEAR(world.Now() - start, isFetched ? 1 : 3, 0.05);
    }
}

using ReviewTest = ServicesFixture;

TEST_F(ReviewTest, AsksOnceAndNotBeforeTwentySeconds) {
    const Ref<ReviewPromt> first = ReviewPromt::Instance;
    const Ref<ReviewPromt> second = scene.Add<ReviewPromt>();
    world.Run(19.9f);
    ASSERT_EQ(ReviewPromt::Instance.Get(), &*first);
    // The services already include an instance, so a second one must remove itself and leave the
    // first in place.
    EXPECT_FALSE(second);

    // The first call comes at 19.9 s and does nothing. The second, a second later, asks for the
    // review, and the third must not ask again.
    for (const Lines& expected : {Lines{}, Lines{"RequestReviewFlow", "LaunchReviewFlow"}, Lines{}}) {
        first->ShowReview();
        world.Run(1);
        EXPECT_EQ(TakeEventNames(), expected);
    }
}

TEST_F(ReviewTest, ARefusedRequestLaunchesNothingAndIsNotRepeated) {
    world.Find<LocalStoreReview>()->m_GrantsRequests = false;
    for (int win = 0; win < 2; ++win) {
        // Both calls come after the 20 s limit, at 21 s and 42 s, so only the earlier refusal can
        // hold back the second.
        world.Run(21);
        ReviewPromt::Instance->ShowReview();
    }
    EXPECT_THAT(TakeEventNames(), ElementsAre("RequestReviewFlow"));
}

}  // namespace
