#include <cerrno>
#include <climits>

#include "engine/storage/Files.h"
#include "modes/GameManager.h"
#include "modes/PlayedGame.h"
#include "support/CapturedLog.h"

using namespace testing;
using namespace TestLevels;

namespace {

TEST(LevelFlow, AWinIsPaidAndSavedBeforeItsPopupAndLeadsToTheNextLevel) {
    PlayedGame game({.levels = {OneBoat(), Jam()}});
    game.Choose("restart");
    game.Wait(1);
    game.Win();
    EXPECT_EQ(game.Saved().level, 1);
    EXPECT_EQ(game.Saved().attemptNumber, 0);
    EXPECT_EQ(game.Saved().softCurrency, 230);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 1", "200", "30"}));
    EXPECT_THAT(game.State().buttons, UnorderedElementsAre("multiply", "next", "banner"));

    game.GoOn();
    game.Wait(2);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 2", "230"}));
    EXPECT_THAT(game.State().buttons, IsSupersetOf({"home", "restart", "settings"}));
    EXPECT_THAT(game.State().board, SizeIs(2));

    game.Relaunch();
    game.Wait(2);
    EXPECT_THAT(game.State().texts, IsSupersetOf({"Level 2", "230"}));
}

}  // namespace
