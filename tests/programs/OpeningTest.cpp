#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "programs/Process.h"

namespace {

/// With no display, `play` runs the opening of the scene that it was asked for through the drive tool, and fails on
/// the first command that fails.
TEST(Play, EachSceneHasAnOpeningThatPlaysThroughWithoutADisplay) {
    for (const std::string scene : {"puzzle", "shooter"}) {
        SCOPED_TRACE(scene);
        const std::string script =
            Files::Read(std::filesystem::path(MOORFALL_DRIVE_SCRIPTS) / fmt::format("opening-{}.txt", scene));
        Process tool(fmt::format("{} --scene={}", BuiltProgram("moorfall-drive"), scene), script);
        ASSERT_EQ(tool.Wait(), 0) << tool.Errors();

        std::vector<Json> answers;
        std::istringstream lines(tool.Output());
        for (std::string line; std::getline(lines, line);) answers.push_back(ParseJsonObject(line));
        ASSERT_FALSE(answers.empty());
        for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer.dump();
        if (scene == "shooter") {
            EXPECT_EQ(answers.back()["state"], "Win") << "Every tap found its target.";
        }
    }
}

}  // namespace
