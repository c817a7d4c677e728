/*
 * Checks the life system across runs of the game: a life comes back every 30 minutes up to a
 * limit, whether the game is open or away. The fixture keeps a folder and a clock that outlive
 * each run, so a test can store values, launch, move the clock and launch again. Time passes in
 * two ways: now is the wall clock, which only the test moves, while world.Run advances the running
 * game.
 */
#include <fstream>

#include "ScreensFixture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "screens/lives/LivesManager.h"
#include "screens/lives/RemainingTimeText.h"
#include "support/CapturedLog.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf, testing::Not,
    testing::StartsWith, testing::UnorderedElementsAre;
using namespace std::chrono_literals;
using namespace Kestrune::UI;

/// Each `Launch` is a new run of the game on one device, whose clock the test sets.
class LivesTest : public testing::Test {
protected:
    static constexpr char c_NewYear[] = "638396640000000000";

    void Launch() {
        game.reset();
        WorldSetup setup;
        setup.dataFolder = folder.Path();
        // Reads now on each call, so the running game sees the clock that the test moves later.
        setup.wallClock = [this] { return now; };
        game.emplace(setup);
    }
    void LaunchWith(int storedLives, std::string recoveryTime = c_NewYear) {
        // Ends the running game first, since it could save its own values over the ones stored
        // here.
        game.reset();
        now = c_Start;
        Preferences stored(folder.Path());
        stored.SetInt(LivesManager::LIVES_SAVEKEY, storedLives);
        stored.SetString(LivesManager::RECOVERY_TIME_SAVEKEY, std::move(recoveryTime));
        stored.Save();
        Launch();
    }
    void StayAway(std::chrono::minutes time) {
        // The clock moves while the game is out of focus, and on regaining it the game counts the
        // time away.
        game->world.SetFocus(false);
        now += time;
        game->world.SetFocus(true);
    }
    LivesManager& lives() const { return *game->ui().m_LivesManager; }
    std::string Status() const { return fmt::format("{} {}", lives().LivesAmount(), lives().RemainingTimeString()); }

    static constexpr WallTime c_Start = std::chrono::local_days(2024y / 1 / 1);
    // Declared before game, so it is destroyed after it and the last run still has its folder
    // while it ends.
    TemporaryFolder folder;
    WallTime now = c_Start;
    std::optional<ScreensFixture> game;
};

TEST(RemainingTimeText, FitsTheSpan) {
    // 93784 s is 1 day and 02:03:04, and the text stops after 8 characters. The simple form rounds
    // to whole hours, with halves going to the even one: 5400 s is 1.5 and 9000 s is 2.5, both
    // giving 2, while 9001 s gives 3. Exactly one hour does not yet take the hour form.
    const struct {
        double seconds;
        bool isSimple;
        const char* text;
    } cases[] = {
        {-0.01, false, "00:00"},    {1799.9, false, "29:59"}, {3600, true, "00:00"}, {5400, false, "01:30:00"},
        {93784, false, "1.02:03:"}, {5400, true, ">2 hr"},    {9000, true, ">2 hr"}, {9001, true, ">3 hr"},
    };
    for (const auto& [seconds, isSimple, text] : cases) EXPECT_EQ(RemainingTimeText(seconds, isSimple), text);
}

TEST_F(LivesTest, CatchesUpWithTheTimeAwayOnce) {
    // 75 min give two lives and leave 15 of the next 30 to go; 100 min would give three, but 5 is
    // the limit.
    const struct {
        int stored;
        std::chrono::minutes away;
        const char* status;
    } cases[] = {
        {2, 75min, "4 15:00"}, {3, 100min, "5 Full"}, {0, 29min, "0 01:00"}, {0, 30min, "1 30:00"}, {9, 0min, "5 Full"},
    };
    for (const auto& [stored, away, status] : cases) {
        LaunchWith(stored);
        StayAway(away);
        EXPECT_EQ(Status(), status);
        // Coming back with no more time passed must not pay out the same minutes twice, and
        // neither must a relaunch.
        StayAway(0min);
        EXPECT_EQ(Status(), status);
        Launch();
        StayAway(0min);
        EXPECT_EQ(Status(), status);
    }
}

TEST_F(LivesTest, CountsDownFromTheStart) {
    LaunchWith(3, "638396622050000000");  // 29:55 before the launch.
    EXPECT_THAT(game->Texts(), IsSupersetOf({"3", "00:03"}));
    game->world.Run(4.5f);
    EXPECT_THAT(Status(), StartsWith("4 29:5")) << "one life, and the next one a period away";
    // Larger steps keep the next 1790 s to 7160 frames.
    game->world.m_StepTime = 0.25f;
    game->world.Run(1790);
    EXPECT_THAT(Status(), StartsWith("4 00:"));
    game->world.Run(10);
    EXPECT_THAT(game->Texts(), IsSupersetOf({"5", "Full"}));
}

TEST_F(LivesTest, NoLifeNeverReadsAsFull) {
    const std::string fullPopup = "Your lives are full.\nOff you sail!";
    LaunchWith(0);
    EXPECT_THAT(game->Texts(), AllOf(Contains("0"), Contains(StartsWith("29:5")), Not(Contains("Full"))));

    game->ui().ActivateMetaMenu(true, 1);
    game->world.Run(1.5f);
    game->Press("start");
    EXPECT_THAT(game->TakeEvents(), IsEmpty());
    EXPECT_THAT(game->Texts(), AllOf(Contains("Next life in"), Contains(StartsWith("29:5")), Not(Contains("Full")),
                                     Not(Contains(fullPopup))));
}

TEST_F(LivesTest, ConsumingStartsThePeriodAndIsSavedInTicks) {
    Launch();
    now += 1s;
    EXPECT_TRUE(lives().ConsumeLife());
    EXPECT_EQ(Status(), "4 30:00");
    // The period starts one second after the new year, which is 10,000,000 ticks of 100 ns more
    // than c_NewYear.
    EXPECT_EQ(Preferences(folder.Path()).GetString(LivesManager::RECOVERY_TIME_SAVEKEY), "638396640010000000");

    for (int life = 0; life < 4; ++life) EXPECT_TRUE(lives().ConsumeLife());
    EXPECT_FALSE(lives().ConsumeLife());
    // The clock stands still meanwhile, so all five periods are still whole.
    EXPECT_EQ(lives().SecondsToFullLives(), 5 * 1800);

    lives().ResetPreferences();
    // A slot added without filling leaves 5 of 6 lives, so a period starts; the filled one after
    // it makes 7 of 7.
    lives().AddLifeSlots(1, false);
    EXPECT_EQ(Status(), "5 30:00");
    lives().AddLifeSlots(1, true);
    EXPECT_EQ(Status(), "7 Full");
}

TEST_F(LivesTest, InfiniteLivesAddUpOutlastARelaunchAndEndFull) {
    LaunchWith(2);
    lives().GiveInifinite(0);
    EXPECT_EQ(lives().LivesAmount(), 2);
    lives().GiveInifinite(10);
    lives().GiveInifinite(5);
    EXPECT_TRUE(lives().ConsumeLife());
    EXPECT_THAT(game->Texts(), IsSupersetOf({"∞", "15:00"}));

    Launch();
    StayAway(14min);
    // LivesAmount gives -1 for infinite lives, which the screen shows as ∞. The 10 and 5 minutes
    // add up to 15, of which 14 have passed.
    EXPECT_EQ(Status(), "-1 01:00");
    game->world.m_StepTime = 0.25f;
    game->world.Run(60);
    EXPECT_THAT(game->Texts(), IsSupersetOf({"5", "Full"}));
}

TEST_F(LivesTest, DamagedPreferencesCountAsMissing) {
    // Each file whose values had to be replaced is kept as it was, once the game has saved over it.
    int kept = 0;
    const auto isKept = [&] {
        game.reset();
        // The number goes up on every call, so each call looks for a further copy, and the last
        // check of the test expects none beyond the ninth.
        return std::filesystem::exists(folder.Path() / fmt::format("preferences.json.damaged-{}", ++kept));
    };
    for (const char* ticks : {"", "soon", "12x", "-5", "9223372036854775807", "99999999999999999999"}) {
        LaunchWith(1, ticks);
        EXPECT_EQ(lives().Lives(), 5) << ticks;
        EXPECT_TRUE(isKept()) << ticks;
    }
    LaunchWith(-1);
    EXPECT_EQ(Status(), "5 Full");
    EXPECT_TRUE(isKept());

    Preferences stored(folder.Path());
    stored.SetInt(LivesManager::MAX_LIVES_SAVEKEY, 0);
    stored.Save();
    Launch();
    EXPECT_TRUE(lives().CanPlay());
    EXPECT_EQ(lives().MaxLives, 5);
    EXPECT_TRUE(isKept());

    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the launch.
    std::ofstream(folder.Path() / "preferences.json") << "{\"KRU.LifeSystem.Lives\": 1,";
    Launch();
    EXPECT_EQ(lives().Lives(), 5);
    EXPECT_TRUE(isKept());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / fmt::format("preferences.json.damaged-{}", ++kept)));
}

TEST_F(LivesTest, AFailedSaveIsLoggedAndLosesNothingInMemory) {
    CapturedLog log;
    Launch();
    std::filesystem::remove(folder.Path() / "preferences.json");
    // A folder that is not empty cannot be replaced by a file, so saving to this path fails.
    std::filesystem::create_directories(folder.Path() / "preferences.json" / "in the way");
    EXPECT_TRUE(lives().ConsumeLife());
    EXPECT_EQ(lives().Lives(), 4);
    game.reset();
    EXPECT_EQ(log.Take("Could not save LivesManager preferences: "), 2);
}

TEST_F(LivesTest, WithNoLifeRetryAndStartOpenTheRefillPopup) {
    LaunchWith(0);
    game->ui().ShowHideLevelFailPanel(true, false, 0, 0, 0, false, FailReason::out_of_slots);
    game->Settle();
    game->Press("retry");
    EXPECT_THAT(game->Buttons(), UnorderedElementsAre("buy", "buy-video", "close")) << "No provider is set.";
    EXPECT_THAT(game->Texts(), IsSupersetOf({"+5", "75"}));
    EXPECT_EQ(lives().m_LivesRefillPanel->m_RefillLivesCostText->m_Color, c_Red) << "as if there were no coins";
    game->Press("close");
    EXPECT_THAT(game->Buttons(), ElementsAre("retry"));

    game->ui().CloseAllPanels();
    game->ui().ActivateMetaMenu(true, 1);
    game->world.Run(1.5f);
    game->Press("start");
    game->Press("close");
    EXPECT_THAT(game->TakeEvents(), IsEmpty());
    lives().GiveOneLife();
    game->Press("start");
    EXPECT_THAT(game->TakeEvents(), ElementsAre("start"));
}

TEST_F(LivesTest, RefillPopupSellsWhatIsMissing) {
    LaunchWith(0);
    game->StartAds();
    int coins = 50;
    int freeLives = 1;
    lives().Initialize([&] { return coins; }, [&](int cost, Transform&) { coins -= cost; },
                       [&](Transform&) { --freeLives; }, [&] { return freeLives; });
    game->Press("lives");
    EXPECT_THAT(game->Buttons(), UnorderedElementsAre("buy", "claim", "close"));
    game->Press("claim");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"+4", "60"}));
    // Lives cost 15 coins each: the 4 missing ones cost 60, more than the 50 at hand, so nothing
    // is bought. The video adds one, the 3 still missing cost 45, and 5 coins remain.
    game->Press("buy");
    EXPECT_EQ(lives().Lives(), 1);

    game->Press("buy-video");
    game->EndVideo(true);
    game->Press("buy");
    EXPECT_EQ(coins, 5);
    EXPECT_EQ(Status(), "5 Full");
    EXPECT_THAT(game->Buttons(), ElementsAre("close"));
}

}  // namespace
