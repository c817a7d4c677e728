// One copy of the game to a data folder, and no file in the folder that can stop play or lose progress.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <map>
#include <sstream>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "programs/Process.h"

using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

/// Every plain file of the folder, with what it holds.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Only plain files are read: opening a pipe with no writer would block the test. The map sorts
    // by name, so two readings compare equal whatever order the folder is listed in.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[entry.path().filename().string()] = Files::Read(entry.path());
    }
    return contents;
}

// The stored level is one less than the one `state` answers: after the first win the file holds 1,
// and the relaunch below reports 2.
int StoredLevel(const fs::path& folder) {
    return ParseJsonObject(Files::Read(folder / "GameData.es3"))["level"].get<int>();
}

std::string Drive(const fs::path& folder) {
    return fmt::format("{} --data-dir '{}'", BuiltProgram("moorfall-drive"), folder.string());
}

// The first level's solution, and then play that goes on for hours.
constexpr char c_WinThenPlayOn[] =
    "wait 2\ntap-boat a\nsettle\ntap-boat b\nsettle\ntap-boat c\nsettle\ntap-boat b\n"
    "settle\nwait 86400\n";

TEST(DataFolder, ASecondCopyRefusesInOneLineAndTouchesNothingEvenAfterTheFirstWasKilled) {
    const TemporaryFolder home;
    const fs::path folder = home.Path() / "Kestrune/Moorfall";
    Process first(Drive(folder), c_WinThenPlayOn);
    ASSERT_TRUE(Eventually([&] { return Files::Exists(folder / "GameData.es3") && StoredLevel(folder) == 1; }))
        << first.Errors();
    // The comparison needs the first copy to write nothing between the two readings, not just the
    // refused ones.
    const auto before = Contents(folder);

    // The game is given no folder of its own. It adds `Kestrune/Moorfall` to XDG_DATA_HOME, which
    // is why `folder` was built under `home`, and so meets the drive tool on the same files.
    const std::string game = fmt::format("env SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='{}' {}", home.Path().string(),
                                         BuiltProgram("moorfall"));
    for (const std::string& second : {Drive(folder), game}) {
        Process refused(second, "state\n");
        EXPECT_EQ(refused.Wait(), 3) << second;
        EXPECT_THAT(refused.Errors(), HasSubstr("the game is already running on " + folder.string()));
        EXPECT_EQ(std::ranges::count(refused.Errors(), '\n'), 1) << refused.Errors();
        EXPECT_EQ(refused.Output(), "");
    }
    EXPECT_EQ(Contents(folder), before);

    // SIGKILL cannot be caught, so the first copy gets no chance to tidy up. Waiting for it makes
    // sure that it is gone before the next one starts on what it left.
    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait(), -SIGKILL);
    Process next(Drive(folder), "state\n");
    ASSERT_EQ(next.Wait(), 0) << next.Errors();
    EXPECT_EQ(ParseJsonObject(next.Output())["level"], 2);
}

TEST(DataFolder, NoPipeThereStopsPlayAndADamagedPreferencesFileIsKept) {
    const TemporaryFolder data;
    // The text breaks off inside a string, so it cannot be parsed.
    const std::string damaged = R"({"KRU.LifeSystem.Lives": 2, "deviceId": "0123)";
    Files::WriteDurably(data.Path() / "preferences.json", damaged);
    // Opening a pipe for writing normally blocks until somebody reads it, and nobody reads this
    // one.
    ASSERT_EQ(mkfifo((data.Path() / "analytics.jsonl").c_str(), 0644), 0);

    Process game(Drive(data.Path()), "settle\ntap-boat a\nsettle\nfocus off\nfocus on\nstate\n");
    // Six commands give six answers. Polling for them before `Wait` turns a game stuck on the pipe
    // into a failure instead of a test that hangs.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(game.Output(), '\n') == 6; })) << game.Errors();
    EXPECT_EQ(game.Wait(), 0);
    std::istringstream answers(game.Output());
    for (std::string answer; std::getline(answers, answer);) EXPECT_EQ(ParseJsonObject(answer)["ok"], true);

    const auto contents = Contents(data.Path());
    EXPECT_EQ(contents.at("preferences.json.damaged-1"), damaged);
    EXPECT_THAT(contents.at("preferences.json"), HasSubstr("deviceId"));
    EXPECT_TRUE(fs::is_fifo(data.Path() / "analytics.jsonl"));
}

TEST(DataFolder, TheDriveToolSavesAsItClosesWhenItsReaderGoesAway) {
    const TemporaryFolder data;
    std::string script = "wait 2\n";
    // With only a few answers the tool could finish before its reader had gone, and would never
    // meet the closed pipe.
    for (int line = 0; line < 500; ++line) script += "state\n";
    // The reader takes one answer and goes; the pipe refuses the answers after it.
    Process tool(fmt::format("sh -c \"{} | head -n 1\"", Drive(data.Path())), script);
    // The shell passes on the status of `head`, the last in the pipeline. The tool itself is
    // judged by its silence and by the save below.
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_EQ(std::ranges::count(tool.Output(), '\n'), 1);
    EXPECT_EQ(tool.Errors(), "");
    EXPECT_NEAR(ParseJsonObject(Files::Read(data.Path() / "GameData.es3"))["playTime"].get<double>(), 2, 0.1);
}

}  // namespace
