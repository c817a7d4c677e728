/*
 * Checks the game manager in running games: the end of a level, the coins, its start-up settings,
 * its event subscriptions and the play time. The end-of-level test drives the shooter scene and
 * calls the manager directly; the others use PlayedGame, and several read the outcome from the
 * save. A loss of focus writes that save, which two tests rely on before they read it.
 */
#include "modes/GameManager.h"

#include "core/InputManager.h"
#include "engine/base/Application.h"
#include "engine/input/Input.h"
#include "modes/PlayedGame.h"
#include "screens/KRUProjectDebugger.h"
#include "screens/UIManager.h"
#include "screens/panels/FailPanel.h"

using namespace Kestrune::Core;

namespace {

/// The shooter's game manager keeps the base end-of-level sequences.
Driver::Options Shooter() { return {.scene = {.kind = SceneKind::Shooter}}; }
// Waited out before the manager and the panels are looked up.
constexpr double c_ShooterLoadingTime = 1.6;

TEST(EndOfLevel, AFailShowsItsPanelOneFrameLaterUnlessAWinComesInThatFrame) {
    for (const bool winsInThatFrame : {false, true}) {
        SCOPED_TRACE(winsInThatFrame ? "won in that frame" : "failed");
        Driver game(Shooter());
        game.Wait(c_ShooterLoadingTime);
        World& world = game.GetWorld();
        GameManager& manager = *world.Find<GameManager>();
        const Kestrune::UI::FailPanel& failPanel = *world.Find<UIManager>()->m_FailPanel;

        // The fail switches the input off at once but leaves its panel to the next frame; a win
        // called before Step falls in the same frame and takes the fail's place.
        manager.LevelFail();
        EXPECT_FALSE(world.Find<InputManager>(Search::IncludeInactive)->IsEnabled());
        if (winsInThatFrame) manager.LevelWin();
        EXPECT_FALSE(failPanel.IsActive());
        game.Step();
        EXPECT_EQ(failPanel.IsActive(), !winsInThatFrame);
        // A further second shows that the panel neither comes late nor goes away again.
        game.Wait(1);
        EXPECT_EQ(failPanel.IsActive(), !winsInThatFrame);
        EXPECT_EQ(game.State().state, winsInThatFrame ? "Win" : "Fail");
    }
}

TEST(Coins, RemovingStopsAtNoneAndCountsAllThatWasAskedForAsSpent) {
    struct Case {
        int coins, removed, balance;
    };
    // With 240 coins the two removals leave 200 and then 160, with 40 and 80 spent. With 20 coins
    // the balance stops at 0, yet the spent total goes to 50 and then 100.
    for (const auto& [coins, removed, balance] : {Case{240, 40, 200}, Case{20, 50, 0}}) {
        SCOPED_TRACE(coins);
        PlayedGame game({.coins = coins});
        GameManager& manager = *game.GetWorld().Find<GameManager>();
        manager.RemoveCoin(removed);
        EXPECT_EQ(game.Saved().softCurrency, balance);
        EXPECT_EQ(game.Saved().playerActionsData.coinsSpent, removed);
        manager.RemoveCoin(removed);
        EXPECT_EQ(game.Saved().softCurrency, std::max(balance - removed, 0));
        EXPECT_EQ(game.Saved().playerActionsData.coinsSpent, 2 * removed);
        // Gives the counter on screen a second to reach the new balance.
        game.Wait(1);
        EXPECT_TRUE(game.Shows(std::to_string(std::max(balance - removed, 0))));
        EXPECT_FALSE(game.Shows(std::to_string(coins)));
    }
}

TEST(GameManager, StartsAt75FramesASecondWithOneFingerAndStampsTheSaveWithThisVersion) {
    PlayedGame game;
    World& world = game.GetWorld();
    EXPECT_EQ(world.TargetFrameRate(), 75);

    world.GetInput().PostTouch({0, TouchPhase::Began, {5, 5}});
    world.GetInput().PostTouch({1, TouchPhase::Began, {9, 9}});
    game.Step();
    EXPECT_EQ(world.GetInput().Touches().size(), 1u) << "a second finger beside the first";

    // Losing focus saves the game, so the stamp can be read right after.
    game.SetFocus(false);
    EXPECT_EQ(game.Saved().version, "v" + Application::Version());
}

TEST(GameManager, IsSubscribedOnceToEachEventAfterBeingDisabledAndEnabledAgain) {
    // The debug panel has to be there because three of the counted events are the debugger's.
    PlayedGame game({.hasDebugPanel = true});
    World& world = game.GetWorld();
    GameManager& manager = *world.Find<GameManager>();
    const UIManager& ui = *world.Find<UIManager>();
    const KRUProjectDebugger& debugger = *world.Find<KRUProjectDebugger>(Search::IncludeInactive);
    // Others may listen to these events too, so the test compares counts before and after instead
    // of expecting fixed numbers.
    const auto subscribers = [&] {
        return std::vector{ui.OnDirectRestart.SubscriberCount(),
                           ui.OnRestart.SubscriberCount(),
                           ui.OnSettingsChanged.SubscriberCount(),
                           ui.OnNextLevel.SubscriberCount(),
                           ui.OnNextLevelWithMultiplier.SubscriberCount(),
                           ui.OnSettingsActive.SubscriberCount(),
                           ui.OnLevelStartFromMainMenu.SubscriberCount(),
                           ui.OnRevive.SubscriberCount(),
                           ui.OnOpenMainMenu.SubscriberCount(),
                           ui.OnOpenMainMenuRewarded.SubscriberCount(),
                           debugger.OnDebugNextLevel.SubscriberCount(),
                           debugger.OnDebugPreviousLevel.SubscriberCount(),
                           debugger.OnDebugAddRemoveCoin.SubscriberCount()};
    };
    const std::vector<int> enabled = subscribers();
    std::vector<int> disabled = enabled;
    // The manager holds one subscription to each event, so switching it off must take exactly one
    // away everywhere.
    for (int& count : disabled) --count;

    manager.SetEnabled(false);
    EXPECT_EQ(subscribers(), disabled);
    manager.SetEnabled(true);
    EXPECT_EQ(subscribers(), enabled);
    // A second round would bring out a subscription that piles up or gets lost by repetition.
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    EXPECT_EQ(subscribers(), enabled);
}

// A period of play is in the stored total from the loss of focus on; it must not be added to it again.
TEST(GameManager, ThePlayTimeRightAfterALossOfFocusCountsThePlayOnce) {
    PlayedGame game;
    game.Wait(10);
    game.SetFocus(false);
    const float stored = game.Saved().playTime;
    EXPECT_GT(stored, 10);
    // Adding the ten seconds to the stored total once more would give about 20.
    EXPECT_NEAR(game.GetWorld().Find<GameManager>()->GetPlayTime(), stored, 0.05);
}

}  // namespace
