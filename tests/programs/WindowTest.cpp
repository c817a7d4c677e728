/*
 * Plays the built game in a real window on a virtual X server, and watches it from outside through
 * its log, its save, its exit status and its window properties. The clicks go to pixels that a
 * `Driver` found by playing the same level inside this process. Each test has a server and a data
 * folder of its own. `SetUp` must first learn the display number from the server, since the
 * environment that it builds is put before the commands that need the display.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "drive/Driver.h"
#include "engine/base/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "programs/Process.h"
#include "scenes/harbour/LevelFile.h"

namespace {

/// Where the solution of level 1 taps, in a window of the default size.
std::vector<Vec2> FirstLevelClicks() {
    Driver driver({});
    driver.Wait(2);
    std::vector<Vec2> clicks;
    for (const std::string& id : LevelFile::Read(Resources::PathOf("levels/001.json")).solution) {
        // The pixel is taken after the earlier boats have settled and before the tap that sends
        // this one away, so it is where the boat stands when its turn comes.
        clicks.push_back(driver.PixelOfBoat(id));
        driver.TapBoat(id);
        driver.Settle();
    }
    return clicks;
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // The number is complete only with its newline: a 12 could be read as 1 while it is still
        // being written.
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
        environment = fmt::format("env -u WAYLAND_DISPLAY DISPLAY=:{} XDG_DATA_HOME='{}' ", std::stoi(server.Output()),
                                  home.Path().string());
    }
    void TearDown() override {
        // SIGTERM lets the server end in its own way, which the SIGKILL of the destructor would
        // not.
        server.Signal(SIGTERM);
        server.Wait();
    }

    // A file that is not there yet reads as empty, so a poll may begin before the game has written
    // anything.
    std::string DataFile(const char* name) const {
        const auto file = home.Path() / "Kestrune/Moorfall" / name;
        return Files::Exists(file) ? Files::Read(file) : "";
    }
    bool HasReported(const char* text) const { return DataFile("analytics.jsonl").find(text) != std::string::npos; }
    Json Save() const { return ParseJsonObject(DataFile("GameData.es3")); }

    // The driver's pixels count up from the bottom and xdotool's count down from the top, so a y
    // of 200 becomes 760. `%1` is the first window that the search found.
    void Click(Vec2 pixel) const {
        Process click(
            fmt::format("{}xdotool search --onlyvisible --name ^Moorfall$ mousemove --window %1 {} {} click 1",
                        environment, std::lround(pixel.x), 960 - std::lround(pixel.y)));
        EXPECT_EQ(click.Wait(), 0) << click.Errors();
    }

    // With `-displayfd 1` the server picks a free display and prints its number. `-noreset` keeps
    // it as it is when its last client leaves, as the short-lived tools here do.
    Process server{"Xvfb -displayfd 1 -screen 0 800x1100x24 -nolisten tcp -noreset"};
    TemporaryFolder home;
    std::string environment;
};

TEST_F(RealWindow, ClicksWinTheFirstLevelAndTheNextRunStartsAtTheSecond) {
    const std::vector<Vec2> clicks = FirstLevelClicks();
    Process game(environment + BuiltProgram("moorfall"));
    ASSERT_TRUE(Eventually([&] { return HasReported("LevelNum=1;"); })) << game.Errors();

    // The tutorial turns away every tap but the one it asks for, so going round is safe at any speed of the machine.
    std::size_t next = 0;
    ASSERT_TRUE(Eventually([&] {
        Click(clicks[next++ % clicks.size()]);
        return Save()["level"] == 1;
    }));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error")));
    EXPECT_GT(Save()["playTime"], 0);

    // Without this the poll below would be satisfied by the first run's report.
    std::filesystem::remove(home.Path() / "Kestrune/Moorfall/analytics.jsonl");
    Process second(environment + BuiltProgram("moorfall"));
    // Any level ends the wait and the number is checked after it, so a wrong level fails at once
    // and not at the time limit.
    ASSERT_TRUE(Eventually([&] { return HasReported("LevelNum="); })) << second.Errors();
    EXPECT_TRUE(HasReported("LevelNum=2;"));
    second.Signal(SIGINT);
    EXPECT_EQ(second.Wait(), 0) << second.Errors();
}

TEST_F(RealWindow, TheInstalledGameRunsFromAnyFolderWithItsLauncherAndIcon) {
    const TemporaryFolder prefix;
    Process install(fmt::format("cmake --install '{}' --prefix '{}'", Resources::Folder().parent_path().string(),
                                prefix.Path().string()));
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    const std::string game = (prefix.Path() / "bin/moorfall").string();
    const std::string launcher = Files::Read(prefix.Path() / "share/applications/moorfall.desktop");
    // The newlines on both sides make it match a whole line, with nothing after the path.
    EXPECT_THAT(launcher, testing::HasSubstr("\nExec=" + game + "\n"));
    EXPECT_THAT(launcher, testing::HasSubstr("\nIcon=moorfall\n"));
    EXPECT_THAT(launcher, testing::HasSubstr("\nStartupWMClass=moorfall\n"));
    EXPECT_TRUE(Files::Exists(prefix.Path() / "share/icons/hicolor/256x256/apps/moorfall.png"));

    // Run from the root folder, far from both the build and the install.
    Process version("env -C / '" + game + "' --version");
    EXPECT_EQ(version.Wait(), 0) << version.Errors();
    EXPECT_EQ(version.Output(), "Moorfall " + Application::Version() + "\n");

    Process played("env -C / " + environment + "'" + game + "'");
    ASSERT_TRUE(Eventually([&] { return HasReported("LevelNum=1;"); })) << played.Errors();
    // The window names the class that the launcher expects, and carries the icon.
    const auto property = [&](const char* name) {
        Process xprop(fmt::format("{}xprop -name Moorfall {}", environment, name));
        EXPECT_EQ(xprop.Wait(), 0) << xprop.Errors();
        return xprop.Output();
    };
    EXPECT_EQ(property("WM_CLASS"), "WM_CLASS(STRING) = \"moorfall\", \"moorfall\"\n");
    // `32c` prints the property as 32-bit numbers. An icon begins with its width and height, and
    // the pixels after them are not compared.
    EXPECT_THAT(property("32c _NET_WM_ICON"), testing::StartsWith("_NET_WM_ICON(CARDINAL) = 256, 256, "));
    played.Signal(SIGTERM);
    EXPECT_EQ(played.Wait(), 0) << played.Errors();
    EXPECT_THAT(played.Errors(), testing::Not(testing::HasSubstr("error")));
}

}  // namespace
