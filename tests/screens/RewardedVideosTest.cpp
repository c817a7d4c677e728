/*
 * Checks that rewarded videos pay out once, only when watched, and to the right receiver. Each
 * offer is raised as the game would raise it, its button is pressed where it has one, and the
 * video is closed early or late through EndVideo. The fixture's event list then shows what was
 * granted. The slot tests also cover a target that changes or vanishes between request and reward.
 */
#include <fstream>

#include "ScreensFixture.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "puzzle/extras/ExtraCurrencyRV.h"
#include "puzzle/extras/ExtraPassengersRV.h"
#include "puzzle/extras/SlotRV.h"
#include "puzzle/quay/Slot.h"
#include "screens/lives/LivesManager.h"

namespace {

using testing::AnyOf, testing::Each, testing::ElementsAre, testing::IsEmpty, testing::Not,
    testing::UnorderedElementsAre;

/// A locked slot, kept from starting, since it has no button.
SlotRV& MakeLockedSlot(World& world) {
    SceneObject& object = world.Create("Slot");
    object.SetActive(false);
    auto& slot = object.Add<SlotRV>();
    slot.m_Slot = object.Add<Slot>();
    slot.m_Slot->m_LockedParent = object.AddChild("Locked");
    slot.m_Slot->m_UnlockedParent = object.AddChild("Open");
    slot.m_RVPanel = object.AddChild("Offer");
    slot.ActivateSlot(false);
    return slot;
}

TEST(RewardedVideos, EachGrantsOnceAndOnlyAfterAVideoThatPaid) {
    const struct {
        std::function<void(ScreensFixture&)> offer;
        std::string button;  ///< Empty when the offer asks for its video at once.
        // The event as the fixture notes it, name first and then its arguments as integers. A
        // revive by video reads "revive 0 1", one by 200 coins "revive 200 0".
        std::string grant;
    } flows[] = {
        {[](auto& game) { game.ui().ShowHideLevelFailPanel(true, true, 1, 200, 0, false, FailReason::out_of_slots); },
         "revive-video", "revive 0 1"},
        {[](auto& game) { game.ui().ShowHideLevelWinPanel(true, false, true, 35, 0); }, "multiply", "multiplied 3"},
        {[](auto& game) { MakeLockedSlot(game.world).RequestUnlockHoleRV(); }, "ok", "slot"},
        {[](auto&) { ExtraPassengersRV::OnRequestExtraPassengersRV.Raise(); }, "ok", "passengers"},
        {[](auto&) { ExtraCurrencyRV::OnRequestExtraCurrencyRV.Raise(); }, "", "coins"},
    };
    for (const auto& flow : flows) {
        SCOPED_TRACE(flow.grant);
        // Built anew for each flow, so that the static request events below reach one interface
        // only and no event is left over from the flow before.
        ScreensFixture game;
        game.StartAds();
        // An offer with a button is made once, up front. The coins flow has none, so making the
        // offer is itself the request and is left to ask().
        if (!flow.button.empty()) flow.offer(game);
        game.Settle();
        const auto ask = [&] { flow.button.empty() ? flow.offer(game) : game.Press(flow.button); };

        ask();
        game.Settle();
        game.EndVideo(false);
        EXPECT_THAT(game.TakeEvents(), IsEmpty());

        // The offer is not made again for flows with a button, so their popup must have outlived
        // the unpaid video.
        ask();
        // Runs past the 3.5 seconds that EndVideo waits for a paid video, with the video still
        // open.
        game.world.Run(4);
        EXPECT_THAT(game.TakeEvents(), IsEmpty()) << "The grant waits for the video to close.";
        game.EndVideo(true);
        EXPECT_THAT(game.TakeEvents(), ElementsAre(flow.grant));
        EXPECT_THAT(game.Buttons(), Each(Not(AnyOf(flow.button, "next", "retry"))));
    }
}

TEST_F(ScreensTest, SlotVideoOpensTheSlotTappedLastIfItStillExists) {
    StartAds();
    SlotRV& cancelled = MakeLockedSlot(world);
    SlotRV& wanted = MakeLockedSlot(world);
    // Optional, so that an event that never came can be told from one heard with the slot already
    // open.
    std::optional<bool> lockedWhenHeard;
    ui().OnSlotUnlockedUsed.Subscribe([&] { lockedWhenHeard = wanted.m_IsLocked; });
    cancelled.RequestUnlockHoleRV();
    Settle();
    Press("cancel");
    // The cancelled request must leave nothing behind, or the reward below would open the first
    // slot.
    wanted.RequestUnlockHoleRV();
    Settle();
    Press("ok");
    EndVideo(true);
    EXPECT_TRUE(cancelled.m_IsLocked);
    EXPECT_FALSE(wanted.m_IsLocked);
    EXPECT_EQ(lockedWhenHeard, true) << "The game hears of the slot before it opens.";
    EXPECT_THAT(TakeEvents(), ElementsAre("slot"));

    cancelled.RequestUnlockHoleRV();
    Settle();
    Press("ok");
    // The slot goes while its video plays. The paid video then has nothing to open, and the game
    // must not hear of a slot.
    cancelled.Object().Destroy();
    EndVideo(true);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(ScreensTest, ConfirmationsCloseWhenTheLevelEnds) {
    MakeLockedSlot(world).RequestUnlockHoleRV();
    ExtraPassengersRV::OnRequestExtraPassengersRV.Raise();
    Settle();
    ui().CloseAllPanels();
    Settle();
    // Neither confirmation is left, and restart and settings stay away until OpenAllPanels.
    EXPECT_THAT(Buttons(), UnorderedElementsAre("home", "lives"));
}

}  // namespace
