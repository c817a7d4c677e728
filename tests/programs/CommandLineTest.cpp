/*
 * Runs the built programs as separate processes and judges them by what they print, save and
 * return. Drive feeds a script to the drive tool and turns its output into one JSON answer per
 * line; tests find an answer by its position, so adding a command shifts the indices after it. One
 * test starts no process: it compares the documented button names with those found through a
 * Driver. The last gives bad options and files to both programs.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

#include "drive/Driver.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "programs/Process.h"

using testing::HasSubstr;

namespace {

// The options go into the command line as text, so a path in them needs its own quotes. The check
// on the status is an EXPECT because an ASSERT cannot stand in a function that returns a value.
std::vector<Json> Drive(const std::string& options, const std::string& script) {
    Process tool(BuiltProgram("moorfall-drive") + " " + options, script);
    EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    std::vector<Json> answers;
    std::istringstream lines(tool.Output());
    for (std::string line; std::getline(lines, line);) answers.push_back(ParseJsonObject(line));
    return answers;
}

TEST(DriveTool, OneSeedGivesOnePicture) {
    const TemporaryFolder folder;
    const auto picture = [&](int seed) {
        const std::string file = folder.Path() / "shot.png";
        Drive(fmt::format("--seed {}", seed), fmt::format("wait 2\ntap-boat a\nwait 1\nshot {}\n", file));
        return Files::Read(file);
    };
    const std::string first = picture(7);
    // Compared with == so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(picture(7) == first);
    EXPECT_FALSE(picture(8) == first);
}

/// While the opening camera glides in and the loading cover is up, a boat is out of reach, as it is for a finger.
TEST(DriveTool, TouchesOnlyWhatIsOnTheScreen) {
    std::string script;
    // Eleven rounds of 0.05 s make 0.55 s, and each gives two answers, so the taps on the boat are
    // at the odd indices 1 to 21 and the three plain taps at 22 to 24.
    for (int i = 0; i < 11; ++i) script += "wait 0.05\ntap-boat a\n";
    // 540 is one past the last column, while 539, 959 is the last pixel.
    script += "tap -1 300\ntap 540 300\ntap 539 959\nstate\n";
    const auto answers = Drive("", script);

    int refused = 0;
    for (std::size_t i = 1; i < 22; i += 2) {
        if (answers.at(i)["ok"] == true) continue;
        EXPECT_EQ(answers[i]["error"], "boat \"a\" is off the screen");
        ++refused;
    }
    EXPECT_GT(refused, 0);
    EXPECT_THAT(answers.at(22)["error"], HasSubstr("off the screen"));
    EXPECT_THAT(answers.at(23)["error"], HasSubstr("off the screen"));
    EXPECT_EQ(answers.at(24)["ok"], true);
    const Json& state = answers.back();
    EXPECT_LT(state["time"], 1) << "The loading cover is still up.";
    EXPECT_THAT(state["board"].dump(), HasSubstr(R"("id":"a")")) << "No touch reached the boat.";
}

TEST(DriveTool, AnswersEveryCommandAndSavesAtTheEndOfItsInput) {
    const TemporaryFolder folder;
    const std::string pipe = folder.Path() / "pipe.png";
    // Opening a pipe to write blocks until someone reads it, so "shot" has to refuse one instead
    // of hanging.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const std::pair<std::string, bool> script[] = {
        {"wait 2", true},        {"wait -1", false},
        {"wait soon", false},    {"tap 1", false},
        {"wait 1e9", false},     {"wait 1e308", false},
        {"dance", false},        {"press nothing", false},
        {"tap-boat ?", false},   {"key m", true},
        {"focus off", true},     {"wait 5", true},
        {"focus maybe", false},  {"focus on", true},
        {"settle now", false},   {"state of things", false},
        {"settle", true},        {"shot /no/such/folder.png", false},
        {"shot " + pipe, false}, {"stats", true},
        {"state", true},
    };
    // Comments, between the commands, get no answer; a `#` after a command is part of it.
    const std::string comments[] = {"", "# a comment", " \t", "  # after spaces"};
    std::string lines;
    for (std::size_t i = 0; i < std::size(script); ++i)
        lines += comments[i % std::size(comments)] + '\n' + script[i].first + '\n';
    // Refused, because the note belongs to the command: this is the one answer beyond those of the
    // script table.
    lines += "wait 1 # and a note\n";
    const auto answers = Drive(fmt::format("--level 2 --fps 50 --data-dir '{}'", folder.Path().string()), lines);

    ASSERT_EQ(answers.size(), std::size(script) + 1);
    for (std::size_t i = 0; i < std::size(script); ++i) {
        EXPECT_EQ(answers[i]["ok"], script[i].second) << script[i].first;
        EXPECT_EQ(answers[i].contains("error"), !script[i].second) << script[i].first;
    }
    EXPECT_EQ(answers.back()["ok"], false);
    const Json& state = answers[answers.size() - 2];
    // 2 s at 50 frames per second are 100 frames, and 2.04 s is two frames more: the 5 s without
    // focus do not count. The saved play time below agrees.
    EXPECT_EQ(state["time"], 2.04);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_THAT(state["texts"].dump(), HasSubstr("Test Message"));
    EXPECT_GT(answers[answers.size() - 3]["triangles"], 1000);
    EXPECT_NEAR(ParseJsonObject(Files::Read(folder.Path() / "GameData.es3"))["playTime"], 2.04, 0.001);
}

/// The names that `press` takes and `state` reports: those of every button, in both scenes, that a touch can reach.
TEST(DriveTool, ItsPageNamesEveryButtonThatATouchCanReach) {
    std::set<std::string> named;
    for (const SceneKind kind : {SceneKind::Puzzle, SceneKind::Shooter}) {
        Driver driver({.scene = {.kind = kind, .hasDebugPanel = true}});
        driver.Wait(3);
        // Inactive ones too, since the buttons of closed popups come into reach later.
        for (const Ref<Button>& button : driver.GetWorld().FindAll<Button>(Search::IncludeInactive)) {
            const auto graphics = button->Object().GetAllInTree<Graphic>(Search::IncludeInactive);
            // A button without a graphic that takes touches cannot be hit, so the page must not
            // name it.
            if (std::ranges::any_of(graphics, &Graphic::m_TakesTouches)) named.insert(button->Object().Name());
        }
    }

    const std::string page = Files::Read(MOORFALL_FORMATS_PAGE);
    const std::size_t start = page.find("Button names:");
    ASSERT_NE(start, std::string::npos);
    // Up to the first blank line, or to the end of the page if there is none, since substr cuts
    // off a count that is too large.
    const std::string paragraph = page.substr(start, page.find("\n\n", start) - start);
    // The words between backquotes, but for the option.
    std::set<std::string> documented;
    std::istringstream quotes(paragraph);
    std::string quoted;
    // Splitting at backquotes gives pieces that are outside and inside by turns, starting outside.
    // One pair of quotes can hold several names.
    for (bool isInside = false; std::getline(quotes, quoted, '`'); isInside = !isInside) {
        std::istringstream words(quoted);
        for (std::string word; isInside && words >> word;) {
            if (!word.starts_with("--")) documented.insert(word);
        }
    }
    EXPECT_EQ(documented, named);
}

TEST(Programs, BadInputEndsWithOneClearLine) {
    const TemporaryFolder folder;
    const std::string at = folder.Path();
    std::ofstream(at + "/empty.json") << R"({"chapters": []})";
    std::ofstream(at + "/table.json") << R"({"chapters": [{"levels": [{"file": "bad.json", "reward": 1}]}]})";
    std::ofstream(at + "/bad.json") << R"({"size": [4, 4], "slots": {"open": 4}, "boats": []})";

    // A copy of the game, beside a manifest whose one asset is not there.
    std::filesystem::copy(Resources::Folder().parent_path() / "moorfall", at);
    std::filesystem::create_directory(at + "/assets");
    std::ofstream(at + "/assets/manifest.txt") << "icons/coin.png\n";

    // Another, whose first level is malformed.
    std::filesystem::create_directory(at + "/broken");
    std::filesystem::copy(Resources::Folder().parent_path() / "moorfall", at + "/broken");
    std::filesystem::copy(Resources::Folder(), at + "/broken/assets", std::filesystem::copy_options::recursive);
    // Replaces the first level in a full copy of the assets, so that this boat, a number, is what
    // the game trips over.
    std::ofstream(at + "/broken/assets/levels/001.json") << R"({"size": [4, 4], "slots": {"open": 4}, "boats": [1]})";

    const std::string game = BuiltProgram("moorfall");
    const std::string tool = BuiltProgram("moorfall-drive");
    // Status 2 goes with bad options or level data, 1 with a game that cannot start for want of an
    // asset or a usable video driver. Among the seeds, 18446744073709551616 is 2^64, one more than
    // 64 bits hold.
    const struct {
        std::string command;
        int status;
        const char* message;
    } cases[] = {
        {game + " --fly", 2, "--fly"},
        {game + " --scene racing", 2, "racing"},
        {"env SDL_VIDEODRIVER=dummy XDG_DATA_HOME='" + at + "' " + game, 1, "moorfall: "},
        {"env XDG_DATA_HOME='" + at + "' '" + at + "/moorfall'", 1, "icons/coin.png"},
        {tool + " --size 540", 2, "--size"},
        {tool + " --levels '" + at + "/empty.json'", 2, "empty.json"},
        {tool + " --levels '" + at + "/table.json'", 2, "bad.json: boats"},
        {tool + " --levels ''", 2, "--levels"},
        {tool + " --fps nan", 2, "--fps"},
        {tool + " --seed -1", 2, "--seed"},
        {tool + " --seed 18446744073709551616", 2, "--seed"},
        {"env SDL_VIDEODRIVER=offscreen XDG_DATA_HOME='" + at + "' '" + at + "/broken/moorfall'", 2,
         "001.json: boats[0]"},
    };
    for (const auto& [command, status, message] : cases) {
        Process program(command);
        EXPECT_EQ(program.Wait(), status) << command;
        EXPECT_THAT(program.Errors(), HasSubstr(message));
        // More than one newline would mean that something else was printed besides the message.
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
}

}  // namespace
