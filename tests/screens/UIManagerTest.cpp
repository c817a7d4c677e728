/*
 * Checks the screen manager from the outside: the game's calls go in, and buttons, texts and noted
 * events come out. The tests cover the win, fail, settings, boss and hard level popups, the way
 * from a level to the main menu and back, and the coin counter's glide. Many depend on timing, so
 * they run the world for chosen fractions of a second instead of settling. Smaller tests at the
 * end cover interfaces built without some parts, the progress rows, the debug panel and the size
 * of touch areas.
 */
#include "ScreensFixture.h"
#include "core/AudioManager.h"
#include "engine/base/Application.h"
#include "engine/haptics/HapticPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "scenes/Sounds.h"
#include "screens/KRUProjectDebugger.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/LevelPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/SoftCurrencyPanel.h"
#include "screens/panels/WinPanel.h"
#include "support/Matchers.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf, testing::Not,
    testing::UnorderedElementsAre;
using namespace Kestrune::Core;
using namespace Kestrune::UI;

class UIManagerTest : public ScreensTest {
protected:
    void Fail(bool canRevive, int cost, int coins, FailReason reason = FailReason::out_of_slots,
              bool isDefaultReason = false) {
        ui().ShowHideLevelFailPanel(true, canRevive, 1, cost, coins, isDefaultReason, reason);
        Settle();
    }
    // Leaves a level in the order a game would: the level's interface and panels go first, then
    // the menu opens. The run is longer than Settle because the start button grows only a second
    // after the menu opens.
    void GoToMenu(int level) {
        ui().ActivateGameplayMenu(false);
        ui().CloseAllPanels();
        ui().CloseSkipButton();
        ui().ActivateMetaMenu(true, level);
        world.Run(1.5f);
    }
};

TEST_F(UIManagerTest, WinPopupShowsTheRewardAndIsLeftOnce) {
    ui().ShowHideLevelWinPanel(true, false, true, 35, 0);
    Settle();
    // The reward of 35 times 3 gives 105. The last argument, 0, must not show up as a label.
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"35", "x3", "105"}), Not(Contains("0"))));
    EXPECT_THAT(Buttons(), ElementsAre("multiply", "next"));

    Press("next");
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_THAT(TakeEvents(), ElementsAre("next"));

    // The second flag replaces next with home, and the third, now false, takes the multiplier
    // away.
    ui().ShowHideLevelWinPanel(true, true, false, 35, 0);
    Settle();
    EXPECT_THAT(Buttons(), ElementsAre("home"));
}

TEST_F(UIManagerTest, FailPopupOffersWhatTheCoinsAllow) {
    const struct {
        bool canRevive;
        int cost, coins;
        std::vector<std::string> buttons;
    } cases[] = {
        {true, 200, 200, {"revive-coins", "retry"}},
        {true, 200, 199, {"revive-coins", "revive-video", "retry"}},
        {false, 200, 500, {"retry"}},
        {true, 0, 0, {"revive-coins", "retry"}},
    };
    for (const auto& [canRevive, cost, coins, buttons] : cases) {
        // The popup is not closed between cases, so each call has to set every button again, also
        // those the last case hid.
        Fail(canRevive, cost, coins);
        EXPECT_EQ(Buttons(), buttons) << cost << " with " << coins;
    }
    EXPECT_THAT(Texts(),
                AllOf(Contains("Free"), Contains("Every berth is taken."), Not(Contains("Time has run out."))));

    Fail(false, 0, 0, FailReason::out_of_time);
    EXPECT_THAT(Texts(), AllOf(Contains("Time has run out."), Not(Contains("Every berth is taken."))));
    // Relies on the call before it: the out_of_slots passed here is ignored, and the message about
    // time stays.
    Fail(false, 0, 0, FailReason::out_of_slots, true);
    EXPECT_THAT(Texts(), AllOf(Contains("Time has run out."), Not(Contains("Every berth is taken."))))
        << "The default reason leaves the last one shown.";

    Fail(true, 200, 199);
    EXPECT_EQ(ui().m_FailPanel->m_CostText->m_Color, c_Red);
    // Too few coins leave the button touchable, but it raises nothing.
    Press("revive-coins");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Fail(true, 200, 200);
    EXPECT_EQ(ui().m_FailPanel->m_CostText->m_Color, c_White);
    // TryPress does not settle, so the next check sees the popup while it is still closing.
    EXPECT_TRUE(TryPress("revive-coins"));
    EXPECT_THAT(Buttons(), IsEmpty()) << "A closing popup takes no second choice.";
    EXPECT_THAT(TakeEvents(), ElementsAre("revive 200 0"));
}

TEST_F(UIManagerTest, EachPopupOpensAboveTheLastAndAboveTheSettings) {
    Press("settings");
    Fail(false, 0, 0);
    // The settings are still open underneath. A single reachable button shows that the new popup
    // covers them, and the win popup must in turn cover this one.
    EXPECT_THAT(Buttons(), ElementsAre("retry"));
    ui().ShowHideLevelWinPanel(true, false, false, 10, 0);
    Settle();
    EXPECT_THAT(Buttons(), ElementsAre("next"));
    EXPECT_EQ(ui().m_WinPanel->m_ParentCanvas->m_SortingOrder, 402);
}

/// Keeps the presets that tell a switch's state apart from the taps' own feedback.
struct SwitchMotor : HapticOutput {
    // Emptied before each tap, so it holds the presets of that tap alone.
    std::vector<HapticPreset> played;

    void Play(HapticPreset preset) override {
        if (preset == HapticPreset::Success || preset == HapticPreset::Warning) played.push_back(preset);
    }
};

TEST(UIManager, SettingsKeepTheirSavedMusicFlagAndSoundDrivesMusic) {
    // Declared before the fixture so that it outlives the world that holds its address.
    SwitchMotor motor;
    ScreensFixture game({.hapticOutput = &motor});
    TestWorld& world = game.world;
    world.Make<AudioManager>([](AudioManager& audio) { audio.m_AudioClips = ClipTable(); });
    SettingsData last;
    game.ui().OnSettingsChanged.Subscribe([&last](SettingsData settings) { last = settings; });
    // The fields are haptics, sound and music, in that order. Music may start off while sound is
    // on, so loading must not derive one from the other.
    game.ui().SetSettingsData({true, true, false});
    EXPECT_EQ(last, (SettingsData{true, true, false}));
    EXPECT_TRUE(AudioManager::SoundOn());
    EXPECT_FALSE(AudioManager::MusicOn());

    game.Press("settings");
    // The switch is set before its preset plays: turned off, the warning is muted with everything else.
    const struct {
        const char* lever;
        SettingsData expected;
        std::vector<HapticPreset> felt;
    } taps[] = {
        {"music", {true, true, true}, {}},
        {"sound", {true, false, false}, {}},
        {"haptics", {false, false, false}, {}},
        {"sound", {false, true, true}, {}},
        {"haptics", {true, true, true}, {HapticPreset::Success}},
    };
    for (const auto& [lever, expected, felt] : taps) {
        motor.played.clear();
        game.Press(lever);
        EXPECT_EQ(last, expected) << lever;
        EXPECT_EQ((SettingsData{world.GetHaptics().IsEnabled(), AudioManager::SoundOn(), AudioManager::MusicOn()}),
                  expected);
        EXPECT_EQ(motor.played, felt) << lever;
    }
}

TEST_F(UIManagerTest, SettingsWindowClosesByItsDimmerOrSilentlyAtTheEndOfALevel) {
    Press("settings");
    EXPECT_TRUE(ui().IsSettingsWindowOpen());
    EXPECT_THAT(Texts(), Contains("v" + Application::Version()));
    // A point near the left edge, beside the window, where only the dimmer is hit.
    world.Tap({5, 480});
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("settings 1", "settings 0"));

    Press("settings");
    ui().CloseAllPanels();
    // Checked without settling: the window counts as closed at once. No "settings 0" follows,
    // unlike after the dimmer.
    EXPECT_FALSE(ui().IsSettingsWindowOpen());
    EXPECT_THAT(TakeEvents(), ElementsAre("settings 1"));
    ui().OpenAllPanels();
    Settle();
    EXPECT_THAT(Buttons(), UnorderedElementsAre("home", "restart", "lives", "settings"));
}

TEST_F(UIManagerTest, BossRoadRaisesEachChoiceOnceAndItsMessageOnlyCloses) {
    // Declining is noted as "boss 0" and accepting as "boss 1".
    for (const char* choice : {"boss-decline", "boss-accept"}) {
        ui().ShowHideBossLevelStartPanel(true);
        Settle();
        EXPECT_THAT(Buttons(), ElementsAre("boss-accept", "boss-decline"));
        Press(choice);
    }
    ui().ShowHideSkipPanel(true);
    Settle();
    Press("skip");
    ui().ShowHideBossLevelSkippedPanel(true);
    Settle();
    Press("ok");
    EXPECT_THAT(TakeEvents(), ElementsAre("boss 0", "boss 1", "skip"));
    // Pressing ok added no event, and the skip button does not come back once used.
    EXPECT_THAT(Buttons(), AllOf(Contains("restart"), Not(Contains("skip"))));
}

TEST_F(UIManagerTest, HardLevelPopupStaysThreeSecondsFromTheLastLoad) {
    ui().ShowHardLevelPopUp();
    world.Run(2);
    ui().ShowHardLevelPopUp();
    // 4.9 seconds after the first call but only 2.9 after the second, so the popup is still up; at
    // 3.4 after the second it is gone.
    world.Run(2.9f);
    EXPECT_THAT(Texts(), Contains("Hard level!"));
    world.Run(0.5f);
    EXPECT_THAT(Texts(), Not(Contains("Hard level!")));
}

TEST_F(UIManagerTest, MainMenuLeavesNothingOfTheLevelAndGivesItAllBack) {
    // Taken before the skip panel opens, so the comparison at the end also proves that skip stayed
    // behind.
    const std::vector<std::string> levelButtons = Buttons();
    const Vec3 coinsInLevel = screens.coinTarget->Position();
    ui().SetLevelText(4, true, false, 0, 1);
    ui().ShowHardLevelPopUp();
    ui().ShowHideSkipPanel(true);

    GoToMenu(5);
    // GoToMenu has run 1.5 of the popup's 3 seconds; the 2 seconds that follow use up the rest.
    EXPECT_THAT(Texts(), Contains("Hard level!")) << "The popup keeps its time.";
    world.Run(2);
    EXPECT_THAT(Buttons(), UnorderedElementsAre("start", "tab-leaderboard", "lives"));
    EXPECT_THAT(Texts(), UnorderedElementsAre("Moorfall", "Play", "Level 5", "Home", "200", "5", "Full"));
    // In the menu even the edge of the screen catches touches. Back in the level, the middle must
    // let them through to the game.
    EXPECT_TRUE(world.GetInterface().Raycast({5, 480}));
    EXPECT_THAT(screens.coinTarget->Position(), Not(IsNear(coinsInLevel)));

    Press("tab-leaderboard");
    EXPECT_THAT(Buttons(), UnorderedElementsAre("tab-home", "lives"));
    // Faster than the tabs animate.
    for (const char* tab : {"tab-home", "tab-leaderboard", "tab-home"}) EXPECT_TRUE(TryPress(tab));
    Settle();
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"Level 5", "Home"}), Not(Contains("Leaderboard"))));

    Press("start");
    EXPECT_THAT(TakeEvents(), ElementsAre("start"));
    ui().ActivateMetaMenu(false, 5);
    ui().ActivateGameplayMenu(true);
    // Interrupts the counter's way back, which must still end exactly where it stood before.
    world.Run(0.45f);
    ui().OpenAllPanels();  // A restart while the coins glide.
    Settle();
    EXPECT_EQ(Buttons(), levelButtons);
    EXPECT_FALSE(world.GetInterface().Raycast({270, 480}));
    EXPECT_THAT(screens.coinTarget->Position(), IsNear(coinsInLevel));
}

TEST_F(UIManagerTest, TheCoinCounterArrivesThoughTheWindowChangesOnItsWay) {
    SoftCurrencyPanel& counter = *ui().m_SoftCurrencyPanel;
    counter.SetMainMenuPosition();
    world.Run(0.1f);
    // The resize moves the target after the glide has begun, so a glide towards a position
    // remembered at its start would miss.
    world.SetScreenSize({768, 1024});
    world.Run(0.5f);
    EXPECT_THAT(counter.Object().Position(), IsNear(counter.m_MainMenuPosition->Position()));
}

TEST_F(UIManagerTest, TheStartButtonGrowsOneSecondAfterTheMenuOpens) {
    ui().ActivateGameplayMenu(false);
    ui().ActivateMetaMenu(true, 1);
    // Just short of the second; 1.3 seconds in, the button can be touched.
    world.Run(0.95f);
    EXPECT_THAT(Buttons(), Not(Contains("start")));
    world.Run(0.35f);
    EXPECT_THAT(Buttons(), Contains("start"));
}

// Without the optional parts, the same round trip through the menu must still work, with the
// counter returning to its place and no lives button.
TEST(UIManager, NeedsNeitherPowerUpsNorLives) {
    ScreensFixture bare({}, {.hasPowerUps = false, .hasLives = false});
    const Vec3 coinsInLevel = bare.screens.coinTarget->Position();
    bare.ui().CloseAllPanels();
    bare.ui().ActivateGameplayMenu(false);
    bare.ui().ActivateMetaMenu(true, 1);
    bare.world.Run(1.5f);
    bare.Press("start");
    EXPECT_THAT(bare.TakeEvents(), ElementsAre("start"));

    bare.ui().ActivateMetaMenu(false, 1);
    bare.ui().ActivateGameplayMenu(true);
    bare.Settle();
    EXPECT_THAT(bare.Buttons(), UnorderedElementsAre("home", "restart", "settings"));
    EXPECT_THAT(bare.screens.coinTarget->Position(), IsNear(coinsInLevel));
}

TEST(LevelPanel, ShowsTheProgressRowOfItsChapterLength) {
    TestWorld world;
    LevelPanel& panel = world.Make<LevelPanel>();
    for (int row = 0; row < 3; ++row) {
        panel.m_SubLevelObjects.push_back(
            {world.Create("Row"), {world.Create("1"), world.Create("2"), world.Create("3"), world.Create("4")}});
    }
    // Writes a hidden row as a dot and a shown one as the names of its active icons: ".123." is
    // the second of three rows with three icons, "1.." the first with one.
    const auto shown = [&panel] {
        std::string marks;
        for (const auto& [row, icons] : panel.m_SubLevelObjects) {
            if (!row->IsActive()) marks += '.';
            for (const auto& icon : icons) marks += row->IsActive() && icon->IsActive() ? icon->Name() : "";
        }
        return marks;
    };
    panel.SetSubLevel(5, 2);
    EXPECT_EQ(shown(), ".123.");
    // A first argument of -1 still leaves one icon shown, and the row of the call before is hidden
    // again.
    panel.SetSubLevel(-1, 1);
    EXPECT_EQ(shown(), "1..");
}

TEST(DebugPanel, ShowsOnlyWhenEnabledAndRaisesEachStepOnce) {
    {
        ScreensFixture shipped;
        shipped.screens.debugger->Initialize();
        EXPECT_FALSE(shipped.TryPress("debug"));
    }
    ScreensFixture testers({}, {.hasDebugPanel = true});
    KRUProjectDebugger& debugger = *testers.screens.debugger;
    std::string heard;
    debugger.OnDebugNextLevel.Subscribe([&heard](int step) { heard += fmt::format("next {},", step); });
    debugger.OnDebugPreviousLevel.Subscribe([&heard](int step) { heard += fmt::format("back {},", step); });
    debugger.OnDebugAddRemoveCoin.Subscribe([&heard](int coins) { heard += fmt::format("coins {},", coins); });
    debugger.Initialize();
    // A second call must not subscribe the buttons twice, or each step would be heard double.
    debugger.Initialize();

    for (const std::string name :
         {"", "-level+1", "-level+10", "-level-1", "-level-10", "-coins+100", "-coins-100", "-close", ""}) {
        testers.Press("debug" + name);
    }
    EXPECT_EQ(heard, "next 1,next 10,back -1,back -10,coins 100,coins -100,");
}

TEST(Screens, EveryButtonIsLargeEnoughForAFinger) {
    ScreensFixture fixture({}, {.hasDebugPanel = true});
    // Inactive objects are included, so the buttons of closed panels are measured too.
    for (const Ref<Graphic>& area : fixture.world.FindAll<Graphic>(Search::IncludeInactive)) {
        const Ref<Button> button = area->Object().GetInAncestors<Button>();
        if (!area->m_TakesTouches || !button) continue;
        // Padding counts on both sides, so an area 30 wide with a padding of 10 measures 50 before
        // the canvas scale turns it into pixels of a 540 by 960 screen. The shorter side decides.
        const Vec2 pixels = (area->GetRect().Size() + 2.f * area->m_TouchPadding) * Canvas::OverlayScale({540, 960});
        EXPECT_GE(std::min(pixels.x, pixels.y), 44) << button->Object().Name();
    }
}

}  // namespace
