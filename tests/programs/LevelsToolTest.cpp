/*
 * Runs the level tool as a separate process, on levels written by hand and on a shipped one, and
 * judges it by its exit status, its text and the files it leaves. The hand-written levels go
 * through a plain check first, and only then is one of them checked with `--write`, since that
 * changes the file. Dealing must give the shipped files again, byte for byte.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "programs/Process.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Each boat carries the other's passengers, so the quay needs a slot for both.
std::string PairLevel(int openSlots, std::string_view solution) {
    // The solution is pasted in behind the list of boats, so it brings its own comma or is empty.
    // With one open slot the first boat takes it, and its passengers wait for a boat that cannot
    // dock.
    return fmt::format(R"({{"size": [4, 3], "slots": {{"open": {}, "rewarded": 0}}, "boats": [
   {{"id": "a", "at": [0, 0], "facing": "up", "length": 2, "color": "red", "passengers": ["blue", "blue", "blue", "blue"]}},
   {{"id": "b", "at": [3, 0], "facing": "up", "length": 2, "color": "blue", "passengers": ["red", "red", "red", "red"]}}]{}}})",
                       openSlots, solution);
}

struct ToolRun {
    int status;
    std::string output;
};

// Both streams are joined, so a case need not know on which of them its message is printed.
ToolRun Levels(const std::string& arguments) {
    Process tool(BuiltProgram("moorfall-levels") + " " + arguments);
    const int status = tool.Wait();
    return {status, tool.Output() + tool.Errors()};
}

TEST(LevelsTool, ChecksAHandWrittenLevelAndWritesTheSolutionItFinds) {
    const TemporaryFolder folder;
    // Gives back the path quoted for the shell, ready to be joined to a command.
    const auto write = [&](const char* name, const std::string& text) {
        const std::filesystem::path file = folder.Path() / name;
        Files::WriteDurably(file, text);
        return fmt::format("'{}'", file.string());
    };
    const std::string sound = write("sound.json", PairLevel(2, R"(, "solution": ["a", "b"])"));
    const std::string wrong = write("wrong.json", PairLevel(2, R"(, "solution": ["b"])"));
    const std::string bare = write("bare.json", PairLevel(2, ""));
    const std::string tight = write("tight.json", PairLevel(1, ""));
    const std::string broken = write("broken.json", R"({"size": [4, 4], "slots": {"open": 4}, "boats": []})");

    // Status 0 is for a level whose own solution wins, 1 for one without a winning solution in its
    // file, and 2 for a file that is refused as a level. In the last case one failing file among
    // two is enough for 1.
    const struct {
        std::string arguments;
        int status;
        const char* message;
    } cases[] = {
        {"check " + sound, 0, "its solution: wins"}, {"check " + wrong, 1, "the taps do not win"},
        {"check " + bare, 1, "this wins: a b"},      {"check " + tight, 1, "no sound solution exists"},
        {"check " + broken, 2, "broken.json"},       {"check " + sound + " " + tight, 1, "tight.json"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const ToolRun run = Levels(arguments);
        EXPECT_EQ(run.status, status) << arguments << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(message)) << arguments;
    }
    // The plain check printed "a b" for this file and must have left it alone. This has to be read
    // before the run with `--write`.
    EXPECT_THAT(Files::Read(folder.Path() / "bare.json"), Not(HasSubstr("solution")));

    const ToolRun written = Levels("check --write " + bare);
    EXPECT_EQ(written.status, 0) << written.output;
    EXPECT_THAT(Files::Read(folder.Path() / "bare.json"), HasSubstr(R"("solution": ["a", "b"])"));
    EXPECT_THAT(Levels("check " + bare).output, HasSubstr("its solution: wins"));
}

TEST(LevelsTool, DealsAShippedLevelAgainAndShowsItsProgress) {
    const TemporaryFolder folder;
    const ToolRun run = Levels(fmt::format("deal 4 --threads 1 --folder '{}'", folder.Path().string()));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[ 1/1] level   4: "));
    // Equal text means that dealing is repeatable: the same level number gives the same level
    // again.
    EXPECT_EQ(Files::Read(folder.Path() / "004.json"), Resources::Read("levels/004.json"));
    EXPECT_EQ(Files::Read(folder.Path() / "table.json"), Resources::Read("levels/table.json"));
}

}  // namespace
