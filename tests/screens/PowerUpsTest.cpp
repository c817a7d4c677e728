/*
 * Drives the power-up bar by touch and checks what it shows, counts, asks of the game and sells.
 * StartLevel wires the bar to callbacks that only record: a use leaves its answer callback in
 * requests, a purchase leaves a line of text in purchases. The tests then play the game's part by
 * pressing buttons and settling each use through Answer. The last test leaves the bar aside and
 * works on focus alone, the state that hides the regular interface.
 */
#include "ScreensFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "screens/FocusableUI.h"
#include "screens/powerups/PowerUpGuideUI.h"
#include "screens/powerups/PowerUpPurchasePopUp.h"
#include "screens/powerups/PowerUpUI.h"
#include "screens/powerups/PowerUpsPanel.h"

namespace {

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty,
    testing::IsSupersetOf, testing::Not, testing::SizeIs, testing::UnorderedElementsAre, testing::Value;
using enum PowerUpType;

class PowerUpsTest : public ScreensTest {
protected:
    PowerUpsPanel& bar() const { return *ui().m_PowerUpsPanel; }

    // The bar matches entries by type, not by place: the magnet comes first here and undo is
    // passed as well, yet GetPowerUpData lists the picker, then the magnet. A count of -1 means
    // not yet claimed, which differs from 0, used up. Coins are looked up in data later on, so a
    // test may set them after this call.
    void StartLevel(int level, int pickers, int magnets) {
        bar().Initialize(
            {{passenger_magnet, magnets}, {undo, 7}, {boat_picker, pickers}}, level,
            [this](PowerUpUI&, PowerUpResult onResult) { requests.push_back(std::move(onResult)); },
            [this](int cost, int amount, PowerUpType type) {
                purchases.push_back(fmt::format("{} {} for {}", amount, ToString(type), cost));
            },
            data);
        Settle();
    }
    // Answers the newest request only, so a use must have been requested before; back() on an
    // empty vector is undefined.
    void Answer(bool isUsed) {
        requests.back()(isUsed);
        Settle();
    }
    // Full alpha alone would not show that touches get through, so the home button must be
    // reachable too.
    bool IsInterfaceBack() const { return ui().m_RegularGroup->m_Alpha == 1 && Value(Buttons(), Contains("home")); }

    std::vector<PowerUpResult> requests;
    std::vector<std::string> purchases;
};

TEST_F(PowerUpsTest, UnlocksAtItsLevelAndGuidesToTheFirstUse) {
    EXPECT_FALSE(bar().HasStoredCounts());
    EXPECT_THAT(bar().GetPowerUpData(), ElementsAre(PowerUpData{boat_picker, -1}, PowerUpData{passenger_magnet, -1}));
    StartLevel(5, -1, -1);
    EXPECT_TRUE(bar().HasStoredCounts());
    EXPECT_THAT(Texts(), IsSupersetOf({"Lv 6", "Lv 9"}));
    EXPECT_FALSE(TryPress("boat_picker"));

    // The picker unlocks at level 6. An unclaimed count there brings up the claim, which turns -1
    // into 2.
    StartLevel(6, -1, -1);
    EXPECT_THAT(Buttons(), ElementsAre("claim"));
    EXPECT_THAT(Texts(), Contains("x2"));
    Press("claim");
    EXPECT_EQ(bar().GetPowerUpCount(boat_picker), 2);
    EXPECT_THAT(Buttons(), ElementsAre("boat_picker"));

    Press("boat_picker");
    EXPECT_EQ(ui().m_RegularGroup->m_Alpha, 0) << "The description is still in focus.";
    Answer(true);
    EXPECT_TRUE(IsInterfaceBack());
    EXPECT_EQ(bar().GetPowerUpCount(boat_picker), 1);

    // The claim needs both the exact unlock level and a count of -1: 0 at level 6 is already
    // claimed, and -1 at level 7 comes too late for it.
    for (const auto& [level, count] : {std::pair(6, 0), std::pair(7, -1)}) {
        StartLevel(level, count, -1);
        EXPECT_THAT(Buttons(), AllOf(Contains("boat_picker"), Not(Contains("claim"))));
    }
}

TEST_F(PowerUpsTest, AUseHoldsTheBarUntilItsAnswerAndOnlyTrueCounts) {
    // Set before StartLevel, so that the bar starts the level with it.
    bar().GetPowerUpUI(passenger_magnet)->m_IsSingleUse = true;
    StartLevel(10, 1, 2);
    Press("passenger_magnet");
    EXPECT_THAT(Buttons(), Each(Not(AnyOf("boat_picker", "passenger_magnet"))));
    Answer(false);
    EXPECT_EQ(bar().GetPowerUpCount(passenger_magnet), 2);

    Press("passenger_magnet");
    Answer(true);
    EXPECT_EQ(bar().GetPowerUpCount(passenger_magnet), 1);
    // One magnet is left, but a single use per level takes its button away until the next
    // StartLevel.
    EXPECT_THAT(Buttons(), AllOf(Contains("boat_picker"), Not(Contains("passenger_magnet"))));
    StartLevel(11, 1, 1);
    EXPECT_THAT(Buttons(), Contains("passenger_magnet"));
}

TEST_F(PowerUpsTest, CoinsBuyOnlyWhenTheyCoverThePrice) {
    StartLevel(10, 0, 0);
    // One coin short of 150: the buy button can still be touched, but it buys nothing and the
    // popup stays open.
    data.Set("softCurrency", 149);
    Press("boat_picker");
    EXPECT_THAT(Buttons(), UnorderedElementsAre("buy", "close")) << "No video is ready.";
    EXPECT_THAT(Texts(), IsSupersetOf({"150", "x1"}));
    Press("buy");
    EXPECT_THAT(purchases, IsEmpty());
    Press("close");

    StartAds();
    data.Set("softCurrency", 150);
    Press("boat_picker");
    // A video is ready now, yet it is not offered, because the coins cover the price exactly.
    EXPECT_THAT(Buttons(), UnorderedElementsAre("buy", "close"));
    EXPECT_EQ(bar().GetPowerUpUI(boat_picker)->m_PurchasePopUp->m_CostText->m_Color, c_White);
    Press("buy");
    EXPECT_THAT(purchases, ElementsAre("1 boat_picker for 150"));
    // The purchase raised the count from 0 to 1, so this press requests a use instead of opening
    // the popup.
    Press("boat_picker");
    EXPECT_THAT(requests, SizeIs(1));

    // The use brings the count back to 0, so the next press opens the popup again. The coins still
    // read 150, since the popup leaves the payment to the purchase callback, which only records
    // here.
    Answer(true);
    Press("boat_picker");
    Press("buy");
    EXPECT_THAT(purchases, ElementsAre("1 boat_picker for 150", "1 boat_picker for 150"))
        << "A popup opened again after a purchase takes the next one.";
}

TEST_F(PowerUpsTest, AVideoBuysOnlyWhenWatched) {
    StartAds();
    data.Set("softCurrency", 0);
    bar().GetPowerUpUI(passenger_magnet)->m_PurchaseCount = 3;
    StartLevel(10, 0, -1);
    Press("passenger_magnet");
    EXPECT_THAT(Texts(), IsSupersetOf({"120", "x3"}));
    EXPECT_EQ(bar().GetPowerUpUI(passenger_magnet)->m_PurchasePopUp->m_CostText->m_Color, c_Red);
    Press("buy-video");
    EndVideo(false);
    // After a video that did not pay, neither way to buy can be touched, so the popup has to be
    // closed and opened again.
    EXPECT_THAT(Buttons(), ElementsAre("close"));
    Press("close");

    Press("passenger_magnet");
    Press("buy-video");
    EndVideo(true);
    // A cost of -1 marks a purchase paid by video. The unclaimed count of -1 is treated as nothing
    // owned: buying 3 gives 3, not 2.
    EXPECT_THAT(purchases, ElementsAre("3 passenger_magnet for -1"));
    EXPECT_EQ(bar().GetPowerUpCount(passenger_magnet), 3);
    EXPECT_THAT(Buttons(), Contains("passenger_magnet"));
}

TEST_F(PowerUpsTest, AGuideOutlastsTheEndOfItsLevelUntilItsPowerUpIsUsed) {
    StartLevel(6, -1, -1);
    Press("claim");
    // The level ends while the guide waits for the first use. Closing the panels must not end it,
    // so the interface stays hidden and the picker is the only button.
    ui().CloseAllPanels();
    Settle();
    EXPECT_EQ(ui().m_RegularGroup->m_Alpha, 0);
    EXPECT_THAT(Buttons(), ElementsAre("boat_picker"));

    Press("boat_picker");
    // An answer of false ends the guide as well; otherwise the player would be left without an
    // interface.
    Answer(false);
    EXPECT_TRUE(IsInterfaceBack());
}

TEST_F(PowerUpsTest, TheEndOfALevelClosesAPurchasePopupBeforeItsCoinsCanGo) {
    StartLevel(10, 0, 0);
    data.Set("softCurrency", 150);
    Press("boat_picker");
    // The popup was opened with enough coins, so it has to go before they drop to 50, or its buy
    // button would rest on an outdated balance.
    ui().CloseAllPanels();
    data.Set("softCurrency", 50);  // A revive with coins.
    Settle();
    EXPECT_FALSE(TryPress("buy"));
    // Opened afresh, the popup compares 50 with 150 and refuses.
    Press("boat_picker");
    Press("buy");
    EXPECT_THAT(purchases, IsEmpty());
}

TEST_F(PowerUpsTest, TheOnboardingOpensHalfASecondAfterTheClaimEvenWhenTheFirstUseComesSooner) {
    StartLevel(6, -1, -1);
    const SceneObject& onboarding = bar().GetPowerUpUI(boat_picker)->m_OnboardingPanel->Object();
    // TryPress rather than Press, which would run 1.2 seconds and skip past the moment under test.
    EXPECT_TRUE(TryPress("claim"));
    world.Run(0.2f);
    // Called directly, ahead of the onboarding: the use comes at 0.2 seconds, and the check at 0.2
    // + 0.35 = 0.55 falls just after the panel opens.
    bar().GetPowerUpUI(boat_picker)->OnClickUse();
    world.Run(0.35f);
    EXPECT_TRUE(onboarding.IsActive());
    Settle();
    EXPECT_FALSE(onboarding.IsActive()) << "The close that the use began still ends it.";
    Answer(true);
    EXPECT_TRUE(IsInterfaceBack());
}

TEST_F(PowerUpsTest, APickerArmedAsALevelEndsIsNoDeadEnd) {
    StartLevel(8, 2, -1);
    // This use gets no answer before its level ends, so its callback is still the newest in
    // requests when level 9 begins.
    Press("boat_picker");
    ui().CloseAllPanels();
    ui().ShowHideLevelWinPanel(true, false, true, 20, 0);
    Settle();
    Press("next");
    ui().ShowHideLevelWinPanel(false, false, false, 0, 0);
    StartLevel(9, 2, -1);
    Press("claim");
    // Claiming the magnet requests nothing, so this answers the picker armed on level 8. The late
    // true still counts, 2 becoming 1, and frees the bar for the magnet.
    Answer(true);
    Press("passenger_magnet");
    Answer(false);
    EXPECT_TRUE(IsInterfaceBack());
    EXPECT_THAT(bar().GetPowerUpData(), ElementsAre(PowerUpData{boat_picker, 1}, PowerUpData{passenger_magnet, 2}));
}

TEST_F(PowerUpsTest, AGuideOpenedAgainWhileItFadesOutStillEndsWithThatFade) {
    StartLevel(10, 2, 2);
    Press("boat_picker");
    // Calls the request itself, since Answer would settle and let the fade finish.
    requests.back()(false);
    world.Run(0.2f);
    bar().GetPowerUpUI(boat_picker)->OnClickUse();
    Settle();
    EXPECT_THAT(Texts(), Not(Contains("Tap a boat to lift it out")));
    EXPECT_EQ(ui().m_RegularGroup->m_Alpha, 1) << "Its focus has ended.";
}

TEST_F(PowerUpsTest, AWarningIsNotProlongedByASecondRequest) {
    const auto isShown = [this] { return bar().m_NoBoatsWarning->IsActive(); };
    bar().PassengerMagnetCantUsed_NoBoatsAtStations();
    world.Run(2);
    bar().PassengerMagnetCantUsed_NoBoatsAtStations();
    // 3.2 seconds after the first request the warning is still up, and at 3.7 it is gone. Had the
    // second request restarted the time, it would have lasted about 2 seconds longer.
    world.Run(1.2f);
    EXPECT_TRUE(isShown());
    world.Run(0.5f);
    EXPECT_FALSE(isShown());
}

TEST_F(ScreensTest, FocusReturnsEachElementToItsPlaceAndTheInterfaceWithTheLast) {
    SceneObject& shelf = world.Create("Shelf");
    auto& first = shelf.AddChild("First").Add<FocusableUI>();
    auto& second = shelf.AddChild("Second").Add<FocusableUI>();
    // Makes a wrong return visible: a Second merely appended would end up behind Third, at index 2
    // instead of 1.
    shelf.AddChild("Third");
    const CanvasGroup& regular = *ui().m_RegularGroup;

    second.FocusPanel();
    second.FocusPanel();
    first.FocusPanel();
    EXPECT_TRUE(second.Object().IsUnder(*ui().m_FocusGroup));
    first.EndFocusPanel();
    first.EndFocusPanel();
    Settle();
    // The second element is still in focus, so the interface stays hidden although the first has
    // gone back.
    EXPECT_EQ(regular.m_Alpha, 0);

    second.EndFocusPanel();
    EXPECT_EQ(shelf.Child(1).Name(), "Second");
    // Stops partway through the fade in. The group takes touches only once that fade is complete,
    // and a new focus must keep the old fade from completing.
    world.Run(0.4f);
    EXPECT_FALSE(regular.m_IsInteractable);
    first.FocusPanel();
    Settle();
    EXPECT_FALSE(regular.m_IsInteractable) << "The fade in was cut short.";
    first.EndFocusPanel();
    Settle();
    EXPECT_TRUE(regular.m_IsInteractable);
}

}  // namespace
