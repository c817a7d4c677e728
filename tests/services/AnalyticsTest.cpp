/*
 * Reports game events and compares the records they leave in the log, where the destination is the
 * publisher, the sdk or the attribution. Publisher events wait in a queue until the ads are
 * initialised, each with the balance and experiment groups that held when it was reported, while
 * sdk events are logged without that wait. Most tests therefore call `StartUp` first, and those
 * about the queue delay it or leave it out. The last two tests look at the log file itself, when
 * it grows too large or can't be written.
 */
#include "ServicesFixture.h"
#include "platform/services/ServiceLog.h"
#include "support/CapturedLog.h"

namespace {

using namespace VelmoraStudios::Suite::Analytics;
using Kestrune::Core::SDKEventManager;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public ServicesFixture {
protected:
    // Times run from 61 to 66 and each filled map has its own key, so swapped arguments would show
    // in the log. `play` lists "z" before "a" to show that the order of the keys is kept, and
    // `lives` stays empty to show how an empty map is logged.
    void ReportEveryLevelEvent(int level) {
        const AnalyticsData play{{"z", 1}, {"a", "x"}}, economy{{"e", 2}}, boats{{"b", 3}}, boosters{{"p", 4}}, lives;
        events.LevelStarted(level, 61, 240, 2, true, boats, lives);
        events.LevelStep(level, 62, 40, 2, false, play, economy, boats, boosters, "slots_full", lives);
        events.LevelFailed(level, 63, 41, 3, false, play, economy, boats, boosters, "slots_full", lives);
        events.LevelRestarted(level, 64, 42, 4, true, play, economy, boats, boosters, lives);
        events.LevelCompleted(level, 65, 43, 5, false, play, economy, boats, boosters, lives);
        events.BossLevelSkipped(level, 66, 6);
    }
};

TEST_F(AnalyticsTest, LevelEventsGoToBothDestinationsUpToLevel300) {
    StartUp();
    // Level 301 comes first and must leave nothing, so the twelve records expected below, two for
    // each of the six events, all belong to level 300.
    ReportEveryLevelEvent(301);
    ReportEveryLevelEvent(300);
    // Four records share this tail. Its last brace closes one that each expected string opens,
    // because two of them put a fail reason in front.
    const std::string maps =
        "gameplay_data:{z:1,a:x},economy_data:{e:2},boats_data:{b:3},boosters_data:{p:4},lives_data:{}}";
    EXPECT_EQ(TakeCalls(),
              (Lines{
                  "publisher MissionStarted [true,level,level,300,2,{boats_data:{b:3}}]",
                  "sdk LevelStart LevelNum=300;Currency=240;TimeInApp=61;",
                  "publisher MissionStep [false,level,revive,300,40,2,{fail_reason:slots_full," + maps + ",null]",
                  "sdk LevelRevive LevelNum=300;TimeInApp=62;",
                  "publisher MissionFailed [false,level,level,300,41,3,{fail_reason:slots_full," + maps + ",null]",
                  "sdk LevelFail LevelNum=300;TimeInApp=63;",
                  "publisher MissionAbandoned [true,level,level,300,42,4,{" + maps + "]",
                  "sdk LevelRestart LevelNum=300;TimeInApp=64;",
                  "publisher MissionCompleted [false,level,level,300,43,5,{" + maps + ",null]",
                  "sdk LevelComplete LevelNum=300;Currency=43;TimeInApp=65;",
                  "publisher LevelAbandoned [300,6,null,null,null,Level,Level,null]",
                  "sdk LevelSkipped LevelNum=300;TimeInApp=66;",
              }));
}

TEST_F(AnalyticsTest, TheOtherEventsHaveNoCap) {
    StartUp();
    // Level 500 is far above the cap for level events, but is logged here. The publisher gets a
    // revive as a power-up named after its type, here "revive_RV".
    events.ReviveUsed(500, 2, "RV");
    events.PowerUpUsed("boat_picker", 3, 500, {{"m", 1}});
    events.EconomyEvent("bonus", {.items = {Item("rv", 1)}}, {.virtualCurrencies = {{"coin", "soft", 90}}}, {{"m", 1}});
    // The publisher gets the later stages of a mission as steps, and the claim carries its level
    // in the step's name: "mission_claimed_500". The start of a mission has no sdk record.
    events.MissionStarted(7, "Fish");
    events.MissionCompleted(7, "Fish");
    events.MissionClaimed(500, 7, 61, "Fish");
    // A step below 10 gets a zero in front: 3 gives "03_tap" and 10 gives "10_drag". The sign
    // doesn't count as a digit, so -1 gives "0-1_intro".
    events.TutorialStep(3, "tap");
    events.TutorialStep(10, "drag");
    events.TutorialStep(-1, "intro");
    events.UIInteraction("shop", SDKEventManager::UIAction::close);
    // None of these three calls may leave a record; the expected list ends with the interaction
    // before them.
    events.OnAdLoaded("", {});
    events.OnAdLoaded("unknown unit", {});
    events.OnReceivedReward("", {}, {});
    EXPECT_EQ(
        TakeCalls(),
        (Lines{
            "publisher PowerUpUsed [500,level,2,revive_RV,,null]",
            "sdk LevelReviveUsed LevelNum=500;AttemptNumber=2;ReviveType=RV;",
            "publisher PowerUpUsed [500,level,3,boat_picker,,{mission_data:{m:1}}]",
            "sdk PowerUpUsed LevelNum=500;AttemptNumber=3;BoosterType=boat_picker;",
            "publisher EconomyEvent [bonus,{items:[{itemAmount:1,itemName:rv,itemType:}],realCurrency:null,"
            "virtualCurrencies:[]},{items:[],realCurrency:null,virtualCurrencies:[{virtualCurrencyAmount:90,"
            "virtualCurrencyName:coin,virtualCurrencyType:soft}]},General,null,null,{mission_data:{m:1}},NoValidation]",
            "publisher MissionStarted [false,mission,Fish,7,1,null]",
            "publisher MissionStep [false,mission_completed,Fish,7,1,null,null,null]",
            "sdk MissionCompleted MissionNum=7;MissionName=Fish;",
            "publisher MissionStep [false,mission_claimed_500,Fish,7,1,null,null,null]",
            "sdk MissionClaimed Level=500;MissionNum=7;TimeInApp=61;",
            "publisher LevelStart [1,1,null,null,null,tutorial,03_tap,null,true]",
            "sdk TutorialStep step=03_tap;",
            "publisher LevelStart [1,1,null,null,null,tutorial,10_drag,null,true]",
            "sdk TutorialStep step=10_drag;",
            "publisher LevelStart [1,1,null,null,null,tutorial,0-1_intro,null,true]",
            "sdk TutorialStep step=0-1_intro;",
            "publisher UiInteraction [close,shop,null,null,null]",
            "sdk UIinteraction UIName=shop;UIAction=close;",
        }));
}

TEST_F(AnalyticsTest, ALevelStartReachesThePublisherOnlyOnceTheAdsAreInitialised) {
    ads.m_StartUpTime = 5;
    // Loading takes this long so that no load is logged before the last take, about 5.9 s in.
    ads.m_LoadTime = 5;
    StartUp();
    events.LevelStarted(1, 0, 200, 0, false, {{"b", 1}}, {});
    events.LevelStarted(2, 0, 200, 7, false, {{"b", 2}}, {});
    // With the second that `StartUp` ran, this makes 4.9 s, just short of the 5 s that the ads
    // need. Only the two sdk records are there by now.
    world.Run(3.9f);
    EXPECT_THAT(TakeEventNames(), ElementsAre("LevelStart", "LevelStart"));
    world.Run(1);
    EXPECT_THAT(TakeCalls(), ElementsAre(testing::StartsWith("attribution Start"),
                                         "publisher MissionStarted [false,level,level,1,0,{boats_data:{b:1}}]",
                                         "publisher MissionStarted [false,level,level,2,7,{boats_data:{b:2}}]"));
}

TEST_F(AnalyticsTest, QueuedEventsKeepTheirOrderAndContextEvenIfTheGameClosesFirst) {
    events.SetSoftCurrencyData(200);
    events.EconomyEvent("first", {}, {}, {});
    // The balance changes while "first" is still queued. Its record must show 200 and the next one
    // 0, which is a real balance and is not left out.
    events.SetSoftCurrencyData(0);
    events.SetupExperimentBucket("sea", "calm");
    // The first group given for an experiment stays, so "sea" remains "calm". A group for an
    // experiment without a name is dropped.
    events.SetupExperimentBucket("sea", "rough");
    events.SetupExperimentBucket("", "nameless");
    events.EconomyEvent("second", {}, {}, {});
    world.RunFrames(2);
    EXPECT_THAT(TakeLog(), IsEmpty());

    // The ads were never initialised, so it is the destruction of the scene that sends the queue
    // out.
    scene.DestroyNow();
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["data"]["purchaseName"], "first");
    EXPECT_EQ(log[0]["globals"].dump(), R"({"currentSoftBalance":200})");
    EXPECT_EQ(log[1]["globals"].dump(), R"({"currentSoftBalance":0})");
    EXPECT_EQ(log[1]["cohorts"].dump(), R"({"sea":["calm"]})");
}

TEST_F(AnalyticsTest, TheLogKeepsOneOldFile) {
    StartUp();
    // Each long record fills the file, so the short one after it starts a new file. The first
    // round leaves "a" in the old file. In the second, "b" joins the first short record, and these
    // two then replace "a" as the old file, with the last short record alone in the new one.
    for (const char filler : {'a', 'b'}) {
        events.EconomyEvent(std::string(ServiceLog::c_RotationSize, filler), {}, {}, {});
        // The invalid byte must not spoil the record, since `TakeLog` parses each line as JSON.
        events.EconomyEvent("not UTF-8: \xFF", {}, {}, {});
    }
    EXPECT_EQ(TakeLog().size(), 1u);
    // `TakeLog` has just removed the current file, so the old one can take its place and be read
    // in the same way.
    std::filesystem::rename(world.Setup().dataFolder / ServiceLog::c_OldFileName, LogFile());
    const auto old = TakeLog();
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[1]["data"]["purchaseName"].get<std::string>().front(), 'b');
}

TEST_F(AnalyticsTest, ALogThatCannotBeWrittenWarnsOnceAndRecovers) {
    StartUp();
    CapturedLog log;
    // `StartUp` has removed the log, which leaves its path free for this link. Each write to the
    // device fails as if the disk were full.
    std::filesystem::create_symlink("/dev/full", LogFile());
    ReportEveryLevelEvent(1);
    // Twelve records were lost, but only one warning may appear.
    EXPECT_EQ(log.Take("Can't write"), 1);
    std::filesystem::remove(LogFile());
    events.BossLevelSkipped(1, 0, 0);
    // Skipping a level logs two records, one for each destination, so both were written once the
    // path was usable again.
    EXPECT_EQ(TakeLog().size(), 2u);
}

}  // namespace
