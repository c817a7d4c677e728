#pragma once

#include <gmock/gmock.h>

#include "core/data/RawGameData.h"
#include "drive/Driver.h"
#include "engine/storage/Json.h"
#include "modes/TestLevels.h"

using SavedGame = Kestrune::Core::Data::Editable::Raw::GameData;

struct GameSetup {
    /// One to a chapter. Past its end the table begins again, and tutorial steps are shown in its first round only.
    std::vector<TestLevel> levels{TestLevels::OneBoat()};
    int level = 1;  ///< As the player counts.
    int coins = SavedGame().softCurrency;
    int pickers = PowerUpData::c_NeverGranted;
    int magnets = PowerUpData::c_NeverGranted;
    std::optional<int> lives;
    AdMode ads = AdMode::Ready;
    bool hasDebugPanel = false;
    Int2 screenSize{540, 960};
};

/// The level table and the data folder that a setup describes.
class GameFiles {
protected:
    explicit GameFiles(const GameSetup& setup);

    TemporaryFolder m_Folder;
    Driver::Options m_DriverOptions;
};

/// The shipped puzzle scene on a test's own levels, played by touch and seen through the screen and the data folder.
/// Whatever a player could not do throws `DriveError`, which fails the test.
class PlayedGame : GameFiles, public Driver {
public:
    /// Like `Relaunch`, it runs until the loading overlay has gone.
    explicit PlayedGame(const GameSetup& setup = {});
    void Relaunch();

    /// Runs until a touch would reach the button, and its popup has come to rest.
    void AwaitButton(std::string_view name);
    /// Awaits the button, and presses it.
    void Choose(std::string_view name);
    /// Two taps on the spot where the button comes to rest, `gap` seconds apart.
    void DoubleTap(std::string_view name, double gap = 0.05);
    Vec2 PixelOf(std::string_view buttonName) const;
    void TapWater();

    /// Taps each boat, named by one letter, and lets everything come to rest after it.
    void Play(std::string_view boats);
    void AwaitState(std::string_view state);
    /// Plays up to the win popup.
    void Win(std::string_view boats = "a");
    /// Plays up to the fail popup.
    void Fail(std::string_view boats = "a");
    /// Presses the win popup's button, and runs until the next level has started and the popup has gone.
    void GoOn();
    /// Sees the video that was just asked for to its end, and closes it.
    void WatchVideo();

    bool Shows(std::string_view text) const;
    int LockedSlots() const;
    /// What the save file holds now.
    SavedGame Saved() const;
    /// The lines of the analytics log that went to one destination, "sdk", "publisher" or "review", over all launches.
    std::vector<Json> Reports(std::string_view to) const;
    /// The data of each such line with that event name.
    std::vector<Json> Reports(std::string_view to, std::string_view event) const;
    /// Each economy report, as "booster_purchased: 150 coin for 1 boat_picker".
    std::vector<std::string> Trades() const;
};
