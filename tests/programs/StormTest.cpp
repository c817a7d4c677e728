/*
 * Runs storms of play from fixed seeds in this process, and checks that none fails and that each
 * lasts as long as it was asked to. One storm is then played again by the separate drive tool from
 * the script in its report, and must end with the same level and coins.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Storm.h"
#include "engine/storage/Json.h"
#include "programs/Process.h"

namespace {

/// A short storm for each way that videos behave.
class Storm : public testing::TestWithParam<AdMode> {};

TEST_P(Storm, BreaksNothing) {
    for (const std::uint64_t seed : {1, 2}) {
        // The mode is added to the seed, so the modes do not share a storm: a mode of value 2 gets
        // the seeds 12 and 22.
        const StormReport report = RunStorm(
            {.seed = seed * 10 + static_cast<std::uint64_t>(GetParam()), .gameSeconds = 150, .ads = GetParam()});
        EXPECT_FALSE(report.failure) << *report.failure << "\nIt is repeated by:\n" << report.script;
        EXPECT_GE(report.gameSeconds, 150);
    }
}

INSTANTIATE_TEST_SUITE_P(EachAdMode, Storm, testing::Values(AdMode::Ready, AdMode::None, AdMode::Failing));

TEST(StormScript, RepeatsTheStormInTheDriveTool) {
    const StormReport report = RunStorm({.seed = 7, .gameSeconds = 60});
    ASSERT_FALSE(report.failure) << *report.failure;
    ASSERT_GT(report.relaunches + report.commands, 50);

    // The first line names the drive tool and its options.
    const std::string firstLine = report.script.substr(0, report.script.find('\n'));
    // The options keep their leading space, so they can be put straight behind the quoted program.
    const std::string options = firstLine.substr(firstLine.find(" --"));
    Process tool(BuiltProgram("moorfall-drive") + options, report.script + "state\n");
    ASSERT_EQ(tool.Wait(), 0) << tool.Errors();
    std::istringstream answers(tool.Output());
    std::string last;
    // The script ends with the added `state`, so the last line is the answer that counts.
    for (std::string line; std::getline(answers, line);) last = line;
    const Json state = ParseJsonObject(last);
    EXPECT_EQ(state["level"], report.level);
    EXPECT_EQ(state["coins"], report.coins);
    EXPECT_EQ(state["errors"], 0);
}

}  // namespace
