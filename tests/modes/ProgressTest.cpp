// What reaches the save file and the analytics log.

#include <cerrno>
#include <climits>
#include <optional>

#include "engine/storage/Files.h"
#include "modes/PlayedGame.h"
#include "support/CapturedLog.h"

using namespace TestLevels;
using testing::Each, testing::ElementsAre, testing::SizeIs;

namespace {

/// The disk is full while this lives.
struct FullDisk {
    FullDisk() {
        // Only writes fail, with the error for a full disk; other operations get 0 and go ahead,
        // so saves can still be read meanwhile.
        Files::InjectFaults(
            [](Files::Operation operation) { return operation == Files::Operation::Write ? ENOSPC : 0; });
    }
    // Clears the faults for the whole program. Two of these must not overlap, as the first to go
    // would free the disk for both.
    ~FullDisk() { Files::InjectFaults({}); }
};

TEST(Progress, SettingsAreSavedAtOnceAndSurviveALaunch) {
    PlayedGame game;
    game.Choose("settings");
    game.Choose("music");
    game.Choose("haptics");
    // Music and haptics were pressed once each and are now off. Sound was not touched and must
    // stay on.
    const Kestrune::Core::SettingsData chosen{.hapticsEnabled = false, .soundEnabled = true, .musicEnabled = false};
    // Nothing is awaited between the last press and this read, so the save has to be done by the
    // time the press returns.
    EXPECT_EQ(game.Saved().settingsData, chosen);
    game.Relaunch();
    EXPECT_EQ(game.Saved().settingsData, chosen);
}

TEST(Progress, AFailedSaveIsLoggedPlayGoesOnAndTheNextSaveCatchesUp) {
    PlayedGame game;
    {
        CapturedLog log;
        // Declared after the log, so it is destroyed first and the disk works again before the
        // capture ends.
        const FullDisk disk;
        game.Win();
        game.GoOn();
        EXPECT_EQ(log.Take("Could not save the game"), 1);
    }
    // The default setup writes no save file, so this is the one from the launch, still at the
    // first level although play has moved on to the second.
    EXPECT_EQ(game.Saved().level, 0);
    // A restart also saves, and with the disk free again that save must bring the level and the
    // coins of the lost one.
    game.Choose("restart");
    EXPECT_EQ(game.Saved().level, 1);
    EXPECT_EQ(game.Saved().softCurrency, 230);
}

TEST(Progress, AFailedSaveIsToldToThePlayerOnceUntilASaveSucceedsAgain) {
    constexpr char c_Told[] = "Your progress can't be saved";
    CapturedLog log;
    // Has to come before the game, so that the saves during the launch already fail. The optional
    // allows it to end in the middle of the test, by reset.
    std::optional<FullDisk> fullFromTheLaunch(std::in_place);
    PlayedGame game;
    // Waits up to 3 seconds for the message and gives false if it does not appear. An expected
    // absence therefore costs the full 3 seconds.
    const auto isTold = [&] { return game.WaitUntil([&] { return game.Shows(c_Told); }, 3); };
    EXPECT_TRUE(game.Shows(c_Told)) << "the launch's failures not told once the loading overlay has gone";
    EXPECT_GT(log.Take("Could not save the game"), 0);
    log.Take("No space left on device");
    fullFromTheLaunch.reset();
    // Lets the launch's message disappear, or the next check would take it for a new one.
    game.Wait(3);
    game.Choose("settings");
    // This save succeeds, which makes the next failure news again.
    game.Choose("sound");
    EXPECT_FALSE(isTold());
    {
        const FullDisk disk;
        game.Choose("music");
        EXPECT_TRUE(isTold());
        // The first message must be gone before the second failure, so that a text seen afterwards
        // could only be a repeat.
        game.Wait(3);
        game.Choose("music");
        EXPECT_FALSE(isTold()) << "told again while every save fails";
    }
    // Another successful save, needed so that the failure in the next block is told.
    game.Choose("music");
    EXPECT_FALSE(isTold());
    {
        const FullDisk disk;
        game.Choose("haptics");
        EXPECT_TRUE(isTold()) << "not told of a failure after a save that succeeded";
    }
    // The launch's entries were already taken above. Left are the two presses of music and the one
    // of haptics made while the disk was full.
    EXPECT_EQ(log.Take("Could not save the game"), 3);
}

TEST(Progress, CoinsStopAtTheLargestNumber) {
    TestLevel rich = OneBoat();
    // Any balance above 100 coins would pass INT_MAX with this reward, so the sum has to be capped
    // and not wrap to a negative number.
    rich.reward = INT_MAX - 100;
    PlayedGame game({.levels = {rich}});
    game.Win();
    EXPECT_EQ(game.Saved().softCurrency, INT_MAX);
    // The multiplied reward goes on top of a balance that is already full, which tests the cap a
    // second time.
    game.Choose("multiply");
    game.WatchVideo();
    game.Relaunch();
    EXPECT_EQ(game.State().coins, INT_MAX);
}

TEST(Progress, PlayTimeCountsTheForegroundOnlyAndAddsUpOverLaunches) {
    PlayedGame game;
    // Not zero, because the constructor has already run the loading time.
    const double first = game.State().time;
    // Losing focus saves the play time, so the file can be compared right away.
    game.SetFocus(false);
    EXPECT_NEAR(game.Saved().playTime, first, 0.05);
    // These 30 seconds pass in the background and must not count; the 5 after the focus returns
    // must.
    game.Wait(30);
    game.SetFocus(true);
    game.Wait(5);
    game.Relaunch();
    // The second launch has been running through its loading time by now, but that is not in the
    // file until the next loss of focus.
    EXPECT_NEAR(game.Saved().playTime, first + 5, 0.05);
    game.SetFocus(false);
    // The time in the state starts anew with a launch, so the total is the first launch's share
    // plus this one.
    EXPECT_NEAR(game.Saved().playTime, first + 5 + game.State().time, 0.05);
}

TEST(Reports, APlayedRunIsReportedInOrderWithItsData) {
    PlayedGame game({.levels = {Jam()}, .level = 4, .coins = 450});
    std::vector<int> times;
    // Cut to whole seconds, as the reports give them. The indexes into times are 0 for the
    // revival, 1 for the restart, 2 for the retry, 3 for the win and 4 for the start of level 5.
    const auto noteTime = [&] { times.push_back(static_cast<int>(game.State().time)); };
    const auto choose = [&](const char* button) {
        game.Choose(button);
        noteTime();
    };
    game.Fail();
    // The revival costs 200 of the 450 coins, which is why 250 is the balance in the reports that
    // follow.
    choose("revive-coins");
    choose("restart");
    game.Wait(1);
    game.Fail();
    choose("retry");
    game.Choose("slot-offer");
    game.Choose("ok");
    game.WatchVideo();
    // Win would wait for the popup to settle and note the time too late. The level number changes
    // at the win itself, so that is what is awaited.
    game.TapBoat("a");
    game.TapBoat("b");
    game.WaitUntil([&] { return game.State().level == 5; }, 10);
    noteTime();
    game.Choose("multiply");
    game.WatchVideo();
    game.AwaitState("Started");
    noteTime();

    std::vector<std::string> lines;
    for (const Json& report : game.Reports("sdk")) {
        lines.push_back(report.at("event").get<std::string>() + " " + report.at("data").get<std::string>());
    }
    const auto at = [&](const char* line, int moment) { return fmt::format("{}TimeInApp={};", line, times[moment]); };
    // The failure that was revived appears as a revival and not as LevelFail. The restart and the
    // start after it share one moment. The win is reported with 250 coins, and the next start with
    // 340, once the multiplied reward of 90 is in.
    EXPECT_THAT(lines, ElementsAre("LevelStart LevelNum=4;Currency=450;TimeInApp=0;",
                                   "LevelReviveUsed LevelNum=4;AttemptNumber=1;ReviveType=rv_revive_extra_slots;",
                                   at("LevelRevive LevelNum=4;", 0), at("LevelRestart LevelNum=4;", 1),
                                   at("LevelStart LevelNum=4;Currency=250;", 1), at("LevelFail LevelNum=4;", 2),
                                   at("LevelStart LevelNum=4;Currency=250;", 2),
                                   "PowerUpUsed LevelNum=4;AttemptNumber=2;BoosterType=booster_rv_slot_unlock;",
                                   at("LevelComplete LevelNum=4;Currency=250;", 3),
                                   at("LevelStart LevelNum=5;Currency=340;", 4)));

    std::vector<std::string> operations;
    for (const Json& report : game.Reports("publisher")) {
        const std::string name = report.at("event");
        // Ad loading and banners are left out, so the list holds the operations that follow from
        // the steps played above.
        if (!name.ends_with("Load") && !name.starts_with("Banner")) operations.push_back(name);
    }
    EXPECT_THAT(operations,
                ElementsAre("MissionStarted", "PowerUpUsed", "MissionStep", "MissionAbandoned", "MissionStarted",
                            "MissionFailed", "MissionStarted", "RewardVideoShow", "RewardVideoStart",
                            "RewardVideoCollect", "PowerUpUsed", "EconomyEvent", "MissionCompleted", "RewardVideoShow",
                            "RewardVideoStart", "RewardVideoCollect", "EconomyEvent", "MissionStarted"));

    const struct {
        const char* operation;
        int attempt, time, boatsLeft;
        bool hasFailReason;
    } endings[] = {{"MissionStep", 0, times[0], 1, true},
                   {"MissionAbandoned", 1, times[1], 1, false},
                   {"MissionFailed", 2, times[2], 1, true},
                   {"MissionCompleted", 2, times[3], 0, false}};
    for (const auto& [operation, attempt, time, boatsLeft, hasFailReason] : endings) {
        SCOPED_TRACE(operation);
        Json data = hasFailReason ? Json{{"fail_reason", "slots_full"}} : Json::object();
        // The reset count runs one behind the attempt, so the first ending, with attempt 0, has
        // -1.
        data["gameplay_data"] = {{"reset_count", attempt - 1}, {"time_in_level", time}};
        data["economy_data"] = {{"coins_balance", 250}, {"coins_spent", 200}};
        data["boats_data"] = {{"total_boats", 2}, {"collected_boats", 2 - boatsLeft}, {"remaining_boats", boatsLeft}};
        data["boosters_data"] = Json::parse(R"({"boosters_used": 0, "extra_slots_used": 0, "picker_used": 0,
                                                "magnet_used": 0, "extra_passengers_used": 0})");
        data["lives_data"] = Json::object();
        // Takes the first report of its kind, and throws if there is none.
        const Json report = game.Reports("publisher", operation).at(0);
        EXPECT_EQ(report.at("additionalData").dump(), data.dump());
        EXPECT_EQ(report.at("missionID"), "4");
        EXPECT_EQ(report.at("missionAttempt"), attempt);
        EXPECT_EQ(report.at("userScore"), 250);
    }
    // The first of the two PowerUpUsed reports is the revival; the later one is for the extra
    // slot.
    EXPECT_EQ(
        game.Reports("publisher", "PowerUpUsed").at(0).dump(),
        R"({"missionID":"4","missionType":"level","missionAttempt":1,"powerUpName":"revive_rv_revive_extra_slots",)"
        R"("missionName":"","additionalData":null})");
    std::vector<std::string> starts;
    for (const Json& start : game.Reports("publisher", "MissionStarted")) {
        starts.push_back(fmt::format("{} {} {}", start.at("missionID").get<std::string>(),
                                     start.at("missionAttempt").dump(), start.at("additionalData").dump()));
    }
    const auto started = [](int level, int attempt, int boats) {
        // Doubled braces stand for single ones in the output. At a start no boat is collected, so
        // the total and the remainder are the same number.
        return fmt::format(R"({} {} {{"boats_data":{{"total_boats":{},"collected_boats":0,"remaining_boats":{}}}}})",
                           level, attempt, boats, boats);
    };
    // The attempt goes up within level 4 and is back at 0 for level 5.
    EXPECT_THAT(starts, ElementsAre(started(4, 0, 2), started(4, 1, 2), started(4, 2, 2), started(5, 0, 2)));
    EXPECT_THAT(game.Trades(), ElementsAre("booster_rv_slot_unlock: 1 rv for 1 booster_rv_slot_unlock",
                                           "rv_win_reward_multiplier: 1 rv for 340 coin"));
    EXPECT_EQ(game.Reports("publisher", "EconomyEvent").at(0).at("additionalData").dump(),
              R"({"mission_data":{"mission_type":"level","mission_name":"level_4","mission_id":4}})");
}

TEST(Reports, TheCountersRunFromOneWinToTheNextAcrossRestarts) {
    PlayedGame game({.levels = {Jam(), OneBoat()}, .level = 11, .pickers = 0, .magnets = 1});
    game.Choose("boat_picker");
    game.Choose("buy");
    // The restart comes between buying and using the picker, so the 150 coins spent before it must
    // still be in the win's report.
    game.Choose("restart");
    game.Choose("boat_picker");
    game.TapBoat("a");
    // The helicopter has to set the boat down in a slot first, as the magnet needs one at the
    // quay.
    game.WaitUntil([&] { return game.State().slots[0].boat.has_value(); }, 10);
    game.Choose("passenger_magnet");
    game.Win("b");
    const int timeAtWin = game.Saved().playerActionsData.lastLevelCumulativePlaytime;
    game.GoOn();
    game.Win();
    // The saved play time keeps adding up from level to level, so the second level's share is the
    // difference between the two wins.
    const int timeInLevel = game.Saved().playerActionsData.lastLevelCumulativePlaytime - timeAtWin;

    const auto wins = game.Reports("publisher", "MissionCompleted");
    // An assertion that stops the test, because both entries are indexed below.
    ASSERT_THAT(wins, SizeIs(2));
    const auto counters = [](const Json& win) {
        const Json& data = win.at("additionalData");
        const Json& boosters = data.at("boosters_data");
        return std::vector<int>{boosters.at("boosters_used"), boosters.at("picker_used"), boosters.at("magnet_used"),
                                data.at("economy_data").at("coins_spent")};
    };
    // One picker and one magnet make 2 boosters, and the 150 coins are the picker's price. The
    // second win has to start all four from zero.
    EXPECT_THAT(counters(wins[0]), ElementsAre(2, 1, 1, 150));
    EXPECT_THAT(counters(wins[1]), Each(0));
    EXPECT_GT(timeAtWin, 0);
    EXPECT_EQ(wins[1].at("additionalData").at("gameplay_data").at("time_in_level"), timeInLevel);
}

TEST(Reports, AReviewIsAskedForAtTheFirstWinAfterTwentySecondsAndNotAgain) {
    PlayedGame game;
    // The first win comes too early. The 20 seconds that follow pass without a request, since it
    // takes a win to trigger one. The second win brings it, and the third adds none, so the log's
    // total stays at 1.
    for (const int reviews : {0, 1, 1}) {
        game.Win();
        game.GoOn();
        game.Wait(20);
        EXPECT_THAT(game.Reports("review", "LaunchReviewFlow"), SizeIs(reviews));
    }
}

}  // namespace
