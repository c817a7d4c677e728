/*
 * Plays the ways to earn something by video and checks that only a video seen to its end pays, and
 * that it pays once. The three parameterized tests each spoil the first try of a row of c_Flows in
 * another way, then hand the same game to ExpectOnlyTheNextVideoToPay. That check needs ads to be
 * ready, so tests that began without them call FillAds first. The other tests follow lives, the
 * win multiplier and the offers through level ends, restarts and a relaunch.
 */
#include "modes/PlayedGame.h"
#include "platform/services/LocalAdMediation.h"
#include "screens/lives/LivesManager.h"

using namespace TestLevels;
using testing::AllOf, testing::Contains, testing::Each, testing::IsEmpty, testing::Not, testing::SizeIs,
    testing::StartsWith;

namespace {

int Queued(const PlayedGame& game) {
    int count = 0;
    for (const auto& [color, passengers] : game.State().queues) count += passengers;
    return count;
}

/// Enough for nothing that costs coins here, and a balance that a wrong charge or a wrong payment would show.
constexpr int c_Coins = 150;

/// One way to earn something by video. Each starts from a jammed level 15 with `c_Coins` and no power-ups.
struct VideoFlow {
    const char* placement;
    std::function<void(PlayedGame&)> ask;
    /// What it changes: before the reward, and after it.
    std::function<int(const PlayedGame&)> measure;
    // The first number must hold after a failed try and again while the next video is on screen.
    // For the win multiplier it is 180, the 150 of c_Coins and 30 for the win, and the video adds
    // 60 to make 240.
    int before, after;
    int coinsAfter = c_Coins;
};

// googletest finds this by its name and the text ends up in the test's name, so each placement
// must be unique and consist of letters, digits and underscores.
void PrintTo(const VideoFlow& flow, std::ostream* out) { *out << flow.placement; }

/// Opens the popup with `opener` unless it is still open.
auto Confirm(const char* opener) {
    return [opener](PlayedGame& game) {
        if (!game.CanPress("ok")) game.Choose(opener);
        game.Choose("ok");
    };
}

const VideoFlow c_Flows[] = {
    {"rv_revive_extra_slots",
     [](PlayedGame& game) {
         // A test asks twice in one game, and by the second time the level has already failed.
         if (game.State().state != "Fail") game.Fail();
         game.Choose("revive-video");
     },
     &PlayedGame::LockedSlots, 2, 1},
    {"rv_win_reward_multiplier",
     [](PlayedGame& game) {
         if (game.State().state != "Win") game.Win();
         game.Choose("multiply");
     },
     [](const PlayedGame& game) { return game.State().coins; }, 180, 240, 240},
    {"booster_rv_slot_unlock", Confirm("slot-offer"), &PlayedGame::LockedSlots, 2, 1},
    {"booster_rv_extra_passengers", Confirm("passengers-offer"), Queued, 0, 30},
    {"rv_extra_currency", [](PlayedGame& game) { game.Choose("coins-offer"); },
     [](const PlayedGame& game) { return game.State().coins; }, 150, 170, 170},
};

class Video : public testing::TestWithParam<VideoFlow> {
protected:
    GameSetup With(AdMode ads) const {
        // This row needs a level that one tap wins; the others need the jam, whose two locked
        // slots are the starting number of the slot rows.
        const bool needsWin = flow.placement == std::string("rv_win_reward_multiplier");
        return {.levels = {needsWin ? OneBoat() : Jam()}, .level = 15, .coins = c_Coins, .ads = ads};
    }

    /// The offer is still there, and a video that is seen to its end then pays exactly once.
    void ExpectOnlyTheNextVideoToPay(PlayedGame& game) const {
        // Leaves a wrongly granted reward time to arrive before anything is measured.
        game.Wait(4);
        EXPECT_EQ(flow.measure(game), flow.before);
        EXPECT_THAT(game.Trades(), IsEmpty());

        flow.ask(game);
        game.AwaitButton("ad-continue");
        EXPECT_THAT(game.State().buttons, Each(StartsWith("ad-")));
        EXPECT_EQ(flow.measure(game), flow.before);
        // The second tap must not collect the reward again.
        game.DoubleTap("ad-continue");
        game.Wait(5);
        EXPECT_EQ(flow.measure(game), flow.after);
        EXPECT_EQ(game.State().coins, flow.coinsAfter);
        EXPECT_TRUE(game.Shows(std::to_string(flow.coinsAfter)));
        EXPECT_EQ(game.State().state, "Started");
        EXPECT_TRUE(game.CanPress("restart"));
        EXPECT_EQ(game.Reports("publisher", "RewardVideoCollect").at(0).at("placement"), flow.placement);
    }

    const VideoFlow& flow = GetParam();
};

// No button of the game reaches it: the refill popup's video button has no action behind it until someone wires one.
TEST(LivesVideo, AsksUnderItsOwnPlacementAndGivesOneLife) {
    PlayedGame game;
    Kestrune::UI::LivesManager& lives = *game.GetWorld().Find<Kestrune::UI::LivesManager>();
    ASSERT_TRUE(lives.ConsumeLife());
    ASSERT_TRUE(lives.ConsumeLife());
    lives.RVFillLives(lives.Object());
    game.Wait(1);
    // The life comes with the end of the video, not with the request, and the double tap brings
    // one and not two.
    EXPECT_EQ(lives.LivesAmount(), 3);
    game.AwaitButton("ad-continue");
    game.DoubleTap("ad-continue");
    game.Wait(5);
    EXPECT_EQ(lives.LivesAmount(), 4);
    EXPECT_EQ(game.Reports("publisher", "RewardVideoCollect").at(0).at("placement"), "rv_refill_lives");
}

void FillAds(PlayedGame& game) { game.GetWorld().Find<LocalAdMediation>()->m_Mode = AdMode::Ready; }

TEST_P(Video, ClosedEarlyItPaysNothing) {
    PlayedGame game(With(AdMode::Ready));
    flow.ask(game);
    game.Choose("ad-close");
    ExpectOnlyTheNextVideoToPay(game);
}

TEST_P(Video, NotReadyItPaysNothing) {
    PlayedGame game(With(AdMode::None));
    flow.ask(game);
    FillAds(game);
    EXPECT_FALSE(game.CanPress("ad-close"));
    ExpectOnlyTheNextVideoToPay(game);
}

TEST_P(Video, FailingToDisplayItSaysSoAndPaysNothing) {
    PlayedGame game(With(AdMode::Failing));
    flow.ask(game);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Ad not ready"); }, 1));
    FillAds(game);
    ExpectOnlyTheNextVideoToPay(game);
}

INSTANTIATE_TEST_SUITE_P(, Video, testing::ValuesIn(c_Flows), testing::PrintToStringParamName());

TEST(Multiplier, AfterItsVideoBothWaysOnAreDeadAndTheBonusIsKept) {
    PlayedGame game;
    game.Win();
    game.Choose("multiply");
    game.Choose("ad-continue");
    // Neither button comes back within 2 s, so nothing leads on before the relaunch: the coins and
    // level 2 must have been kept without a tap.
    EXPECT_FALSE(game.WaitUntil([&] { return game.CanPress("multiply") || game.CanPress("next"); }, 2));
    game.Relaunch();
    EXPECT_EQ(game.State().coins, 290);
    EXPECT_EQ(game.State().level, 2);
}

TEST(Offers, EachOpensAtItsLevel) {
    // Levels 11 and 14 are the last ones without the respective offer, 12 and 15 the first ones
    // with it.
    for (const int level : {11, 12, 14, 15}) {
        PlayedGame game({.level = level});
        game.Wait(2);
        EXPECT_EQ(game.CanPress("coins-offer"), level >= 12) << level;
        EXPECT_EQ(game.CanPress("passengers-offer"), level >= 15) << level;
    }
}

TEST(Offers, AConfirmationClosesOnCancelAndWhenTheLevelEnds) {
    for (const char* offer : {"slot-offer", "passengers-offer"}) {
        SCOPED_TRACE(offer);
        PlayedGame game({.levels = {Jam()}, .level = 15});
        game.Choose(offer);
        game.Choose("cancel");
        game.AwaitButton(offer);
        // This takes the only open slot, so the level fails while the popup opened next is up. The
        // retry button then has to be in reach, and no "ok" may be left over the new attempt.
        game.TapBoat("a");
        game.Choose(offer);
        game.Choose("retry");
        game.Wait(1);
        EXPECT_THAT(game.State().buttons, AllOf(Contains("restart"), Not(Contains("ok"))));
        EXPECT_EQ(game.LockedSlots(), 2);
    }
}

TEST(Offers, ASlotVideoThatPaysAfterTheQuayFailedPlaysTheLevelOnForNothingMore) {
    PlayedGame game({.levels = {Jam(1)}});
    const int coins = game.State().coins;
    game.TapBoat("a");
    game.Choose("slot-offer");
    game.Choose("ok");
    // The video was asked for before the failure and is paid after it, so the slot has to undo the
    // failure by itself.
    game.AwaitState("Fail");
    game.WatchVideo();
    game.Settle();
    EXPECT_EQ(game.State().state, "Started");
    EXPECT_EQ(game.LockedSlots(), 0);
    EXPECT_FALSE(game.CanPress("retry"));
    EXPECT_FALSE(game.CanPress("revive-coins"));
    EXPECT_TRUE(game.CanPress("restart"));
    EXPECT_EQ(game.State().coins, coins);

    // The unlocked slot makes room for "b". The win pays its usual 30, and no revive is reported
    // because the slot came from the offer.
    game.Win("b");
    EXPECT_EQ(game.Saved().softCurrency, coins + 30);
    EXPECT_THAT(game.Reports("sdk", "LevelReviveUsed"), IsEmpty());
}

TEST(Offers, OneClaimBringsOneLoadOfPassengersAlsoAcrossARestart) {
    PlayedGame game({.levels = {Jam()}, .level = 15});
    const auto claim = [&] {
        Confirm("passengers-offer")(game);
        game.WatchVideo();
    };
    // The load of this claim goes down with the attempt that the restart ends: 10 s later nothing
    // is queued. The next two add 30 each, and all three claims count as trades.
    claim();
    game.Press("restart");
    game.Wait(10);
    EXPECT_EQ(Queued(game), 0);
    for (const int passengers : {30, 60}) {
        claim();
        game.Wait(10);
        EXPECT_EQ(Queued(game), passengers);
    }
    EXPECT_THAT(game.Trades(),
                AllOf(SizeIs(3), Each("booster_rv_extra_passengers: 1 rv for 1 booster_rv_extra_passengers")));
    game.Win("ab");
}

}  // namespace
