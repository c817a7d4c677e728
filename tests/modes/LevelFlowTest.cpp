/*
 * Plays the puzzle game from launch through wins, fails, revives, bosses, tutorials and debug
 * jumps, and checks what the player sees, what is saved and what is reported. A test can give
 * PlayedGame a short table of levels, which starts over when it runs out, and then acts through
 * named buttons and boats. Saved().level counts from 0 while State().level and the texts count
 * from 1. A game starts with 200 coins unless told otherwise, a win pays 30 and a revive costs
 * 200. Double taps check that a second tap does not pay, count or load again.
 */
#include "drive/GameView.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "modes/GameManager.h"
#include "modes/PlayedGame.h"
#include "puzzle/board/GridItem.h"
#include "scenes/models/Hull.h"
#include "widgets/tutorial/TutorialManager.h"

using namespace TestLevels;
using testing::_, testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::IsEmpty,
    testing::IsSupersetOf, testing::Not, testing::Pair, testing::SizeIs, testing::UnorderedElementsAre;

namespace {

/// The pixels between the tip of the tutorial's hand and the middle of a boat's deck, as the player sees them.
float FromFingertipToDeck(const PlayedGame& game, std::string_view boat) {
    constexpr Vec2 c_Fingertip{0.4f, 0.94f};  ///< In the hand's icon.
    const Rect& hand = *TutorialManager::Instance()->m_Hand;
    const Bounds icon = hand.LocalBounds();
    // The icon's lower corner plus the given share of its size. The hand's world coordinates are
    // compared directly with the camera's pixels.
    const Vec2 fingertip = hand.Object().LocalToWorld() * Vec4(icon.min + icon.Size() * c_Fingertip, 0, 1);
    for (const Ref<GridItem>& item : GameView::BoatsOnBoard()) {
        if (item->Object().Name() != boat) continue;
        // The deck is taken to be the rim's height above the item's own position.
        const Vec3 deck = item->Object().Position() + Vec3(0, Models::Hull::c_RimHeight, 0);
        return glm::distance(fingertip, Vec2(Camera::Main(game.GetWorld())->WorldToScreenPoint(deck)));
    }
    throw std::runtime_error(fmt::format("no boat {}", boat));
}

TEST(LevelFlow, AWinIsPaidAndSavedBeforeItsPopupAndLeadsToTheNextLevel) {
    PlayedGame game({.levels = {OneBoat(), Jam()}});
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Lv 6", "Lv 9"})) << "the power-up bar, on a fresh folder";
    EXPECT_THAT(game.State().buttons, Not(Contains(AnyOf("boat_picker", "passenger_magnet"))));
    // A restart counts as an attempt, so the 0 expected after the win shows a reset.
    game.Choose("restart");
    game.Wait(1);
    game.Win();
    EXPECT_EQ(game.Saved().level, 1);
    EXPECT_THAT(game.Saved().powerUpData, SizeIs(2));
    EXPECT_EQ(game.Saved().attemptNumber, 0);
    // The 200 from the start and 30 for the win, saved before the popup is answered.
    EXPECT_EQ(game.Saved().softCurrency, 230);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 1", "200", "30"}));
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("multiply", "next", "banner"));
    // Asks the interface anew on each call, as the answer changes once the popup is gone.
    const auto isHomeCovered = [&game] {
        const auto covered = game.GetWorld().GetInterface().CoveredButtons();
        return std::ranges::any_of(covered, [](const Ref<Button>& it) { return it->Object().Name() == "home"; });
    };
    EXPECT_TRUE(isHomeCovered()) << "the top bar's home button looks as out of reach as it is";

    game.GoOn();
    game.Wait(2);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 2", "230"}));
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"home", "restart", "settings"}));
    EXPECT_FALSE(isHomeCovered());
    EXPECT_THAT(game.State().board, SizeIs(2));

    // Shows that level and coins come back from the save.
    game.Relaunch();
    game.Wait(2);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 2", "230"}));
}

TEST(LevelFlow, WhateverIsPressedDuringTheWinItIsPaidOnceAndAdvancesOnce) {
    // The settings window pauses and resumes whatever the state was.
    const std::pair<std::vector<std::string>, std::string> presses[] = {
        {{"home"}, "Win"},
        {{"restart"}, "Win"},
        {{"skip"}, "Win"},
        {{"settings"}, "Paused"},
        {{"settings", "settings-close"}, "Started"},
        {{"slot-offer"}, "Win"},
        {{"passenger_magnet"}, "Win"},
        {{"debug", "debug-level+1"}, "Win"},
    };
    for (const auto& [buttons, state] : presses) {
        SCOPED_TRACE(buttons.back());
        // Level 11 falls on the first entry, the boss, and is past the levels 6 and 9 named in the
        // power-up bar. The magnet and the debug panel are there for the presses that need them.
        PlayedGame game({.levels = {AsBoss(OneBoat()), Jam()}, .level = 11, .magnets = 1, .hasDebugPanel = true});
        game.Choose("boss-accept");
        game.Wait(1);
        game.TapBoat("a");
        // The state turns to Win before the popup's button comes, and the presses below fall in
        // that gap.
        game.AwaitState("Win");
        for (const std::string& button : buttons) game.Choose(button);
        game.AwaitButton("next");
        EXPECT_EQ(game.State().state, state);

        game.GoOn();
        game.Wait(2);
        // 11 + 1, and 200 + 30 below: a second advance would give 13 and a second payment 260.
        EXPECT_EQ(game.State().level, 12);
        EXPECT_EQ(game.State().coins, 230);
        EXPECT_EQ(game.State().attempt, 0);
        EXPECT_THAT(game.State().buttons, AllOf(Contains("settings"), Not(Contains("skip"))));
        EXPECT_THAT(game.Reports("sdk", "LevelComplete"), SizeIs(1));
        EXPECT_THAT(game.Reports("sdk", "LevelSkipped"), IsEmpty());
    }
}

TEST(LevelFlow, ADoubleTapOnNextLoadsOneLevelAndLeavesTheMultiplierDead) {
    PlayedGame game;
    game.Win();
    // One load too many would show as level 3 and as a third LevelStart.
    game.DoubleTap("next");
    EXPECT_FALSE(game.CanPress("multiply"));
    game.Wait(3);
    EXPECT_EQ(game.State().level, 2);
    EXPECT_THAT(game.Reports("sdk", "LevelStart"), SizeIs(2));
}

TEST(LevelFlow, AReviveIsChargedOnceOpensOneSlotAndPlayGoesOn) {
    // The revive takes 200 of these once and leaves 250, where a second charge would leave 50; the
    // win at the end adds 30.
    PlayedGame game({.levels = {Jam()}, .coins = 450});
    game.Fail();
    EXPECT_EQ(game.State().state, "Fail");
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("revive-coins", "retry", "banner"));
    // Behind the fail popup the remaining boat does not answer.
    game.TapBoat("b");
    EXPECT_THAT(game.State().board, SizeIs(1));

    game.DoubleTap("revive-coins");
    game.Wait(2);
    EXPECT_EQ(game.Saved().softCurrency, 250);
    EXPECT_EQ(game.LockedSlots(), 1);
    EXPECT_TRUE(game.Shows("250"));
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"restart", "settings"}));
    game.Win("b");
    EXPECT_EQ(game.Saved().softCurrency, 280);
}

TEST(LevelFlow, ThereIsNoReviveWithoutTheCoinsOrWithoutALockedSlot) {
    {
        // One coin short of the price: the button is there, but pressing it changes nothing.
        PlayedGame game({.levels = {Jam()}, .coins = 199});
        game.Fail();
        game.Choose("revive-coins");
        game.Wait(1);
        EXPECT_EQ(game.State().state, "Fail");
        EXPECT_EQ(game.State().coins, 199);
    }
    // Here the 200 coins would do, but no slot is locked, so the revive is not even offered.
    PlayedGame game({.levels = {Jam(0)}});
    game.Fail();
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("retry", "banner"));
}

TEST(LevelFlow, RetryAndRestartEachCountOneAttemptAndDealTheLevelAfresh) {
    PlayedGame game({.levels = {Jam()}});
    const auto expectFreshLevel = [&](int attempt) {
        // Long enough for a fail still counting down from the attempt left behind to strike, had
        // it not been dropped.
        game.Wait(3);
        EXPECT_EQ(game.Saved().attemptNumber, attempt);
        EXPECT_EQ(game.Saved().level, 0);
        EXPECT_EQ(game.State().state, "Started");
        EXPECT_THAT(game.State().board, SizeIs(2));
        EXPECT_THAT(game.State().queues, Each(Pair(_, 0)));
        EXPECT_THAT(game.State().buttons, IsSupersetOf({"restart", "settings"}));
    };
    game.Fail();
    // Counted twice, the double tap would give attempt 2.
    game.DoubleTap("retry");
    expectFreshLevel(1);

    game.TapBoat("a");
    game.Wait(2);  // The countdown to the fail is running.
    game.Press("restart");
    expectFreshLevel(2);
}

TEST(LevelFlow, SettingsPauseThePlayAndAFailBehindThemComesWhenTheyClose) {
    PlayedGame game({.levels = {Jam()}});
    game.TapBoat("a");
    game.Press("settings");
    // Longer than the countdown takes, so a fail that ignored the pause would have come by now.
    game.Wait(6);
    EXPECT_EQ(game.State().state, "Paused");
    game.Press("settings-close");
    EXPECT_EQ(game.State().state, "Started");
    game.AwaitButton("retry");
}

TEST(LevelFlow, AWinBehindTheSettingsWindowCounts) {
    PlayedGame game;
    game.TapBoat("a");
    game.Press("settings");
    // Moves on although the window was not closed, and the window has to go with the old level.
    game.GoOn();
    EXPECT_EQ(game.State().level, 2);
    EXPECT_THAT(game.State().buttons, AllOf(Contains("settings"), Not(Contains("settings-close"))));
}

TEST(LevelFlow, HomeCountsAnAttemptAndStartBringsTheSameLevelBack) {
    // Level 2 is the second entry, whose board holds two boats.
    PlayedGame game({.levels = {OneBoat(), Jam()}, .level = 2});
    game.TapBoat("a");
    game.DoubleTap("home");
    game.Wait(5);
    EXPECT_EQ(game.Saved().attemptNumber, 1);
    EXPECT_THAT(game.State().slots, IsEmpty());
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("start", "tab-leaderboard", "lives", "banner"));

    game.DoubleTap("start");
    game.Wait(1);
    // One from the launch and one from the start button, in spite of the double tap.
    EXPECT_THAT(game.Reports("sdk", "LevelStart"), SizeIs(2));
    EXPECT_TRUE(game.Shows("Level 2"));
    EXPECT_THAT(game.State().board, SizeIs(2));
    EXPECT_THAT(game.State().buttons, AllOf(IsSupersetOf({"home", "restart", "settings"}), Not(Contains("start"))));
    // Playing on to a fail shows that the board dealt after the menu takes taps.
    game.Fail();
}

TEST(LevelFlow, WithNoLifeStoredRetryAndStartOpenTheRefillPopupInstead) {
    for (const std::string gate : {"retry", "start"}) {
        SCOPED_TRACE(gate);
        PlayedGame game({.levels = {Jam()}, .lives = 0});
        // Retry is reached by failing, start by going home.
        gate == "retry" ? game.Fail() : game.Choose("home");
        game.Choose(gate);
        game.AwaitButton("close");
        EXPECT_FALSE(game.CanPress(gate));
        // The one start is the launch, which takes place even without a life; the gate has begun
        // nothing.
        EXPECT_THAT(game.Reports("sdk", "LevelStart"), SizeIs(1));
        game.Press("close");
        game.AwaitButton(gate);
    }
}

TEST(LevelFlow, AHardLevelIsAnnouncedAndTheNextOneIsNot) {
    TestLevel hard = OneBoat();
    hard.isHard = true;
    // After the second level the table starts over, so the third one played is plain again.
    PlayedGame game({.levels = {OneBoat(), hard}});
    game.Win();
    game.GoOn();
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Hard level!", "HARD"}));
    game.Wait(3);
    game.Win();
    game.GoOn();
    EXPECT_THAT(game.State().texts, Each(Not(AnyOf("Hard level!", "HARD"))));
}

TEST(Boss, TheOfferKeepsTapsOffTheBoardAndAnAcceptedBossIsPlayed) {
    PlayedGame game({.levels = {AsBoss(OneBoat()), Jam()}});
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("boss-accept", "boss-decline", "banner"));
    game.DoubleTap("boss-accept");
    game.Wait(1);
    // One at the launch and one on accepting, although the button was tapped twice.
    EXPECT_THAT(game.Reports("sdk", "LevelStart"), SizeIs(2));
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"skip", "restart", "settings"}));
    game.Win();
    EXPECT_EQ(game.Saved().softCurrency, 230);
}

/// The declined board takes taps until the next level comes, but what is played there wins nothing.
TEST(Boss, DecliningMovesOnOneLevelWithoutPayWhateverIsPlayedMeanwhile) {
    PlayedGame game({.levels = {AsBoss(OneBoat()), Jam()}});
    game.DoubleTap("boss-decline");
    // The next level has not come yet, so the tap below still clears the declined board.
    game.Wait(0.4);
    game.TapBoat("a");
    EXPECT_THAT(game.State().board, IsEmpty());
    game.Wait(4);
    EXPECT_TRUE(game.Shows("Level 2"));
    EXPECT_EQ(game.State().state, "Started");
    EXPECT_THAT(game.Reports("sdk", "LevelSkipped"), IsEmpty());
    // A relaunch shows what was saved: a win taken from that tap would have left 230 coins.
    game.Relaunch();
    EXPECT_EQ(game.State().level, 2);
    EXPECT_EQ(game.State().coins, 200);
}

TEST(Boss, ASkippedBossIsNeitherWonNorFailedAndTheMessageOnlyCloses) {
    // The skip comes less than a second before the verdict would.
    const std::pair<TestLevel, double> endings[] = {{OneBoat(), 0.1}, {Jam(), 2.3}};
    for (const auto& [boss, head] : endings) {
        SCOPED_TRACE(head);
        PlayedGame game({.levels = {AsBoss(boss), Elements()}});
        game.Choose("boss-accept");
        game.AwaitButton("skip");
        // The pixel is noted first, so that the second tap lands there whether or not the button
        // still exists.
        const Vec2 skip = game.PixelOf("skip");
        game.TapBoat("a");
        game.Wait(head);
        game.Tap(skip);
        game.Tap(skip);
        // Four seconds outlast both verdicts, so neither a win nor a fail follows the skip.
        EXPECT_FALSE(game.WaitUntil([&] { return game.State().state != "Started"; }, 4));

        game.DoubleTap("ok");
        game.Wait(3);
        EXPECT_EQ(game.State().level, 2);
        EXPECT_EQ(game.State().coins, 200);
        EXPECT_THAT(game.State().buttons, AllOf(Contains("restart"), Not(Contains("skip"))));
        EXPECT_THAT(game.Reports("sdk", "LevelSkipped"), SizeIs(1));
        EXPECT_EQ(game.Reports("publisher", "LevelAbandoned").at(0).at("level"), 1);
        // One at the launch, one on accepting the boss and one for the level after it.
        EXPECT_THAT(game.Reports("sdk", "LevelStart"), SizeIs(3));
    }
}

TEST(Boss, TheSkipButtonGoesWithTheAttemptAndEachNewOneIsOfferedAgain) {
    PlayedGame game({.levels = {AsBoss(OneBoat())}});
    // The restart brings the offer back, which the second pass accepts; going home then leaves the
    // menu for the lines after the loop.
    for (const char* way : {"restart", "home"}) {
        game.Choose("boss-accept");
        game.AwaitButton("skip");
        game.Press(way);
        game.Wait(1);
        EXPECT_FALSE(game.Shows("Skip")) << way;
    }
    game.Choose("start");
    game.AwaitButton("boss-accept");
}

TEST(Tutorial, OnlyTheStepsBoatAnswersAndTappingItMovesOn) {
    PlayedGame game({.levels = {Tutorial()}});
    EXPECT_TRUE(game.Shows("First"));
    EXPECT_LT(FromFingertipToDeck(game, "a"), 4) << "the hand points at the middle of the boat";
    // The first step waits for boat a, so these taps leave all three boats in place.
    game.Play("bc");
    EXPECT_THAT(game.State().board, SizeIs(3));

    game.TapBoat("a");
    // Tapped right after a, c does not answer: of three boats only one has gone.
    game.TapBoat("c");
    EXPECT_THAT(game.State().board, SizeIs(2));
    EXPECT_THAT(game.State().texts, Each(Not(AnyOf("First", "Second"))));
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows("Second"));
    game.Win("bc");
    EXPECT_FALSE(game.Shows("Second"));
    EXPECT_EQ(game.Reports("publisher", "MissionCompleted").at(0).at("isTutorial"), true);

    // The table's second round is past the last tutorial level.
    game.GoOn();
    game.Wait(1);
    EXPECT_FALSE(game.Shows("First"));
    // With no steps to follow, c can go first.
    game.Win("cba");
    EXPECT_EQ(game.Reports("publisher", "MissionCompleted").at(1).at("isTutorial"), false);
}

TEST(Tutorial, AStepThatIsWaitingOutItsDelayNeverShowsOnceItsLevelIsLeft) {
    for (const char* way : {"home", "restart"}) {
        PlayedGame game({.levels = {Tutorial()}});
        game.TapBoat("a");
        // Leaves in the middle of the delay; the two seconds watched below outlast it.
        game.Wait(0.5);
        game.Press(way);
        EXPECT_FALSE(game.WaitUntil([&] { return game.Shows("Second"); }, 2)) << way;
        // A restart begins the tutorial again, while the menu shows no step. The std::string makes
        // this compare characters and not pointers.
        EXPECT_EQ(game.Shows("First"), way == std::string("restart"));
    }

    // The late step is watched for twice, as it could come up over the win popup or be carried
    // into the next level.
    PlayedGame game({.levels = {TutorialBeyondTheWin(), OneBoat()}});
    game.Win();
    EXPECT_FALSE(game.WaitUntil([&] { return game.Shows("Late"); }, 8)) << "over the win popup";
    game.GoOn();
    EXPECT_FALSE(game.WaitUntil([&] { return game.Shows("Late"); }, 6)) << "in the next level";
}

TEST(DebugPanel, JumpsAreSavedStopAtTheFirstLevelAndAreWiredOnce) {
    PlayedGame game({.level = 3, .coins = 50, .hasDebugPanel = true});
    auto& manager = *game.GetWorld().Find<Kestrune::Core::GameManager>();
    // Were the manager wired a second time by this, +1 would lead from 3 to 5.
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    // Makes the attempt count 1, so that the 0 after a jump shows a reset.
    game.Choose("restart");
    game.Choose("debug");
    // The steps build on each other from level 3; the last would lead to -7 and stops at 1.
    const std::pair<std::string, int> jumps[] = {{"+1", 4}, {"+10", 14}, {"-1", 13}, {"-10", 3}, {"-10", 1}};
    for (const auto& [step, level] : jumps) {
        game.Choose("debug-level" + step);
        EXPECT_EQ(game.Saved().level, level - 1);
        EXPECT_EQ(game.Saved().attemptNumber, 0);
        EXPECT_TRUE(game.Shows(fmt::format("Level {}", level)));
    }
    // 50 - 100: this button takes the balance below zero, unlike RemoveCoin, which stops at none.
    game.Choose("debug-coins-100");
    EXPECT_EQ(game.Saved().softCurrency, -50);
    game.Choose("debug-close");
    game.Win();
}

TEST(DebugPanel, AJumpOffTheMainMenuDoesNothing) {
    PlayedGame game({.levels = {OneBoat(), Jam()}, .hasDebugPanel = true});
    game.Choose("home");
    game.Wait(1);
    game.Choose("debug");
    // No level is running at the menu, so the jump is neither saved nor shown.
    game.Choose("debug-level+1");
    game.Wait(2);
    EXPECT_EQ(game.Saved().level, 0);
    EXPECT_THAT(game.State().board, IsEmpty());
    EXPECT_THAT(game.State().texts, AllOf(Contains("Level 1"), Not(Contains("Level 2"))));

    game.Choose("start");
    game.Wait(1);
    // The same button works again once a level is on.
    game.Choose("debug-level+1");
    EXPECT_EQ(game.Saved().level, 1);
    EXPECT_TRUE(game.Shows("Level 2"));
}

TEST(DebugPanel, AJumpLeavesTheBossOfferBehind) {
    PlayedGame game({.levels = {AsBoss(Jam()), OneBoat()}, .hasDebugPanel = true});
    game.Choose("debug");
    // The offer is still unanswered here; the jump must take it away with its level.
    game.Choose("debug-level+1");
    game.Wait(1);
    EXPECT_THAT(game.State().buttons, AllOf(Contains("restart"), Not(Contains("boss-decline"))));
}

}  // namespace
