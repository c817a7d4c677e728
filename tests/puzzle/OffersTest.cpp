/*
 * Checks the rewarded offers inside a level: the locked slots, the fisher's coins and the boat of
 * extra passengers. The fixture loads a small level under a given level number, presses buttons
 * where a touch would land, and the tests call the claim methods themselves in place of a video.
 * The offers outlive a level, so several tests load twice to see what a level change leaves
 * behind. Waiting times are pinned from both sides, such as 4.9 and then 5.1 seconds for a rest of
 * five.
 */
#include "PuzzleRig.h"
#include "engine/graphics/Animator.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/extras/SlotRV.h"

namespace {

struct InLevelOffers : testing::Test {
    void Start(int levelNumber) {
        LevelFile level =
            MakeLevel({MakeBoat('a', {0, 0}, Facing::Up, 2, 'r'), MakeBoat('b', {1, 0}, Facing::Up, 2, 'b')});
        // A single open slot lets one parked boat fill the quay, and the two rewarded ones show an
        // offer button each.
        level.openSlots = 1;
        level.rewardedSlots = 2;
        // Load passes this number on to the offers, so it has to be set first.
        rig.levelNumber = levelNumber;
        rig.Load(level);
    }

    /// The last button of that name. False when a touch would reach none.
    bool Press(std::string_view name) {
        const auto buttons = rig.GetInterface().ReachableButtons();
        // Searched from the back, so that of several buttons with one name the last is tapped.
        // With slots 1 and 2 locked, that is the one of slot 2.
        const auto match = std::find_if(buttons.rbegin(), buttons.rend(),
                                        [name](const auto& each) { return each.button->Object().Name() == name; });
        if (match != buttons.rend()) rig.Tap(match->pixel);
        return match != buttons.rend();
    }

    PuzzleRig rig;
};

TEST_F(InLevelOffers, AVideoOpensTheSlotWhoseButtonWasPressed) {
    Start(1);
    // Stands in for the video: the request is granted at once, to the slot that sent it.
    SlotRV::OnRequestUnlockHoleRV.Subscribe([](SlotRV& offer) { offer.OnSlotUnlockedByRV(); });
    EXPECT_TRUE(Press("slot-offer"));
    // Slot 0 was open from the start and slot 2 has just joined it, while slot 1 between them is
    // still locked.
    EXPECT_EQ(rig.quay->GetEmptySlots(), (std::vector{rig.quay->m_Slots[0], rig.quay->m_Slots[2]}));
    rig.quay->UnlockSlot();
    EXPECT_FALSE(Press("slot-offer"));
}

TEST_F(InLevelOffers, TheFisherOpensAtHisLevelAndRestsAfterEachRequest) {
    int requests = 0;
    ExtraCurrencyRV::OnRequestExtraCurrencyRV.Subscribe([&] { ++requests; });
    Start(11);
    EXPECT_FALSE(Press("coins-offer"));
    Start(12);
    EXPECT_TRUE(Press("coins-offer"));
    rig.offers->m_Coins->ExtraCurrencyRVClaimed();
    EXPECT_EQ(rig.offers->m_Coins->m_FisherAnimator->CurrentState(), "Fishing");
    rig.Run(4.9f);
    EXPECT_EQ(rig.offers->m_Coins->m_ButtonGroup->m_Alpha, 0);
    EXPECT_FALSE(Press("coins-offer"));
    rig.Run(0.2f);
    EXPECT_TRUE(Press("coins-offer"));
    // Of the four presses two reached no button, and those asked for nothing.
    EXPECT_EQ(requests, 2);
}

TEST_F(InLevelOffers, AClaimedBoatBelongsToTheQuayAndBringsOneLoad) {
    // Can be taken before the first Start, because the rig makes the offers once and keeps them
    // from level to level.
    ExtraPassengersRV& offer = *rig.offers->m_Passengers;
    Start(14);
    rig.Run(3);
    EXPECT_EQ(offer.m_LockedText->Text(), "Lv 15");
    EXPECT_FALSE(Press("passengers-offer"));

    Start(15);
    // 'a' takes the one open slot, so the claimed boat finds none.
    rig.Play("a");
    EXPECT_TRUE(Press("passengers-offer"));
    // Kept apart from the offer's field, which holds the next boat later on. It turns false once
    // the claimed boat is destroyed.
    const Ref<Container> claimed = offer.m_ExtraPassengersContainer;
    rig.ClaimExtraBoat();
    rig.Run(6.9f);
    EXPECT_FALSE(Press("passengers-offer")) << "it comes back seven seconds after a claim";
    rig.Run(0.2f);
    EXPECT_TRUE(Press("passengers-offer"));
    ASSERT_TRUE(offer.m_ExtraPassengersContainer) << "with its next boat";
    rig.Run(1.9f);
    EXPECT_EQ(claimed->GetCount(), 30) << "it still waits for a slot";
    EXPECT_EQ(offer.m_ExtraPassengersContainer->GetCount(), 30);

    rig.quay->UnlockSlot();
    rig.Settle();
    EXPECT_FALSE(claimed);
    EXPECT_FALSE(rig.Boat('a'));
    // Of the 30 who came, four red ones filled 'a', which leaves 15 - 4 = 11 red and 15 blue.
    EXPECT_EQ(rig.Waiting(), std::string(11, 'r') + std::string(15, 'b'));
}

TEST_F(InLevelOffers, TheFerryGlidesInAndBobsAsBeforeWhenTheNextLevelStartsMidBob) {
    const auto bob = [this] {
        const Transform& model = *rig.offers->m_Passengers->m_ExtraPassengersContainer->m_ModelParent;
        float highest = -1, lowest = 1;
        // Both calls sample the height once a frame over the same 2.2 seconds, so their extremes
        // can be compared.
        for (double end = rig.Now() + 2.2; rig.Now() < end;) {
            rig.RunFrames();
            highest = std::max(highest, model.LocalPosition().y);
            lowest = std::min(lowest, model.LocalPosition().y);
        }
        return std::pair(highest, lowest);
    };
    Start(15);
    rig.Run(2);
    const auto [highest, lowest] = bob();
    // A bob that lived on from the old level would show up as a higher count at the end.
    const int tweens = rig.GetTweens().Count();
    rig.Run(0.5f);
    Start(16);
    rig.Run(2);
    EXPECT_THAT(rig.offers->m_Passengers->m_ExtraPassengersContainer->Object().LocalPosition(), IsNear(c_Zero));
    const auto [highestAgain, lowestAgain] = bob();
    EXPECT_NEAR(highestAgain, highest, 0.01f);
    EXPECT_NEAR(lowestAgain, lowest, 0.01f);
    EXPECT_EQ(rig.GetTweens().Count(), tweens);
}

TEST_F(InLevelOffers, ThePassengerOfferIsInvisibleButOpenForItsFirstTwoSeconds) {
    int requests = 0;
    ExtraPassengersRV::OnRequestExtraPassengersRV.Subscribe([&] { ++requests; });
    Start(15);
    rig.Run(1.9f);
    EXPECT_EQ(rig.offers->m_Passengers->m_ButtonGroup->m_Alpha, 0);
    // The press works at alpha 0, unlike with the resting fisher, so alpha alone does not tell
    // whether a button can be reached.
    EXPECT_TRUE(Press("passengers-offer"));
    EXPECT_EQ(requests, 1);
    rig.Run(0.7f);
    EXPECT_EQ(rig.offers->m_Passengers->m_ButtonGroup->m_Alpha, 1);
}

TEST_F(InLevelOffers, ALevelChangeAfterAClaimLeavesOneBoatWithOneLoad) {
    // Each wait ends before the seven seconds after which a claim brings the next boat. The nine
    // seconds in the new level go past that moment, so a leftover timer would have added a second
    // boat or load by then.
    for (const float wait : {0.5f, 3.f, 6.5f}) {
        Start(15);
        rig.Run(3);
        rig.ClaimExtraBoat();
        rig.Run(wait);
        Start(16);
        rig.Run(9);
        const auto boats = rig.FindAll<ExtraPassengersContainer>();
        ASSERT_EQ(boats.size(), 1u);
        EXPECT_EQ(boats[0]->GetCount(), 30);
        EXPECT_THAT(boats[0]->Object().LocalPosition(), IsNear(c_Zero));
        EXPECT_EQ(rig.Waiting(), "");
    }
}

TEST_F(InLevelOffers, TheLastBoatWinsTheLevelWhileTheClaimedBoatHoldsASlotOnItsWay) {
    // 'a' has three of its four seats taken and the colourless 'c' carries the fourth red
    // passenger, so one transfer sends both boats off. The third slot is for the claimed boat.
    LevelFile level =
        MakeLevel({MakeBoat('a', {0, 0}, Facing::Up, 2, 'r', "rrr"), MakeBoat('c', {1, 0}, Facing::Up, 2, '-', "r")});
    level.openSlots = 3;
    rig.levelNumber = 15;
    rig.Load(level);
    rig.Play("a");
    const Ref<Container> claimed = rig.offers->m_Passengers->m_ExtraPassengersContainer;
    // Goes before the claim, so that 'c' can park and unload while the claimed boat is still
    // driving.
    rig.Slide('c');
    rig.ClaimExtraBoat();

    // Both departures ask for the win check, which meets a slot whose boat has no side on the board.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.wins > 0; }));
    EXPECT_FALSE(claimed->m_IsReady);
    EXPECT_GT(claimed->GetCount(), 0) << "it is still on its way";
    rig.Settle();
    EXPECT_FALSE(claimed);
}

}  // namespace
