/*
 * Writes level tables into a temporary folder, reads them back and checks entries, refusals and
 * play. A table that passes is applied to a LevelManager, which then loads levels by index, also
 * beyond the listed ones. Refusals must carry the table's path, so the fixture keeps one path for
 * all the tests.
 */
#include "scenes/LevelTableFile.h"

#include <gmock/gmock.h>

#include "core/level/LevelManager.h"
#include "engine/storage/Resources.h"
#include "support/Damage.h"
#include "support/TestWorld.h"

namespace {

using namespace Kestrune::Core;
using testing::HasSubstr;

// Five levels in chapters of 1, 2, 1 and 1, so table[1][1] and flattened index 2 are the same
// entry, 003.json.
constexpr char c_Table[] = R"({"loopStart": 1, "finalTutorialLevel": 0, "chapters": [
    {"levels": [{"file": "001.json", "reward": 20, "tutorial": true}]},
    {"levels": [{"file": "002.json", "reward": 30, "hard": true, "icon": "element-keys"},
                {"file": "003.json", "reward": 40, "boss": true}]},
    {"levels": [{"file": "004.json", "reward": 20}]},
    {"levels": [{"file": "005.json", "reward": 20}]}]})";

struct LevelTable : testing::Test {
    LevelTableFile Read(std::string_view text) const {
        PutFile(path, text);
        return LevelTableFile::Read(path);
    }

    TemporaryFolder folder;
    // Built from folder, so it has to be declared after it.
    const std::filesystem::path path = folder.Path() / "table.json";
};

TEST_F(LevelTable, ReadsEntriesThatPointBesideTheTable) {
    LevelTableFile file = Read(c_Table);
    EXPECT_EQ(file.loopStart, 1);
    EXPECT_EQ(file.table.m_FinalTutorialLevel, 0);
    const auto levels = file.table.GetFlattenGameSubLevels();
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_TRUE(levels[0].m_IsTutorialLevel && !levels[0].m_IsHardLevel && !levels[0].m_IsBossLevel);
    EXPECT_TRUE(levels[1].m_IsHardLevel && levels[2].m_IsBossLevel);
    EXPECT_EQ(levels[1].m_NewElementIcon, "element-keys");
    EXPECT_EQ(file.table[1][1].m_CurrencyReward, 40);
    // File names are resolved against the table's own folder, not the working directory.
    EXPECT_EQ(levels[2].m_LoadPath + levels[2].m_LevelTemplateName, folder.Path() / "003.json");
}

TEST_F(LevelTable, ARefusalGivesTheFileTheElementAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "it is not JSON"},
        {"{}", "chapters is missing"},
        {R"({"chapters": []})", "chapters must be a list that is not empty"},
        {R"({"chapters": [{"levels": [7]}]})", "chapters[0].levels[0] must be an object"},
        {R"({"chapters": [{"levels": [{"file": "a", "reward": -1}]}]})", "chapters[0].levels[0].reward must be"},
        {R"({"chapters": [{"levels": [{"file": "a", "reward": 1, "hard": 1}]}]})", "chapters[0].levels[0].hard must"},
        {R"({"chapters": [{"levels": [{"file": "a", "reward": 1}]}], "loopStart": -4})", "loopStart must be"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { Read(refused.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(path.string() + ": " + refused.second)));
    }
}

TEST_F(LevelTable, AMutatedTableIsRefusedByNameOrServesEveryLevelIndex) {
    Random random(6);
    int played = 0;
    for (int round = 0; round < 1000; ++round) {
        LevelTableFile file;
        try {
            file = Read(Mutated(c_Table, random));
        } catch (const std::runtime_error& refusal) {
            // Even a refusal of badly damaged text must say which file it was; an exception of
            // another type escapes the handler and fails the test.
            EXPECT_THAT(refusal.what(), HasSubstr(path));
            continue;
        }
        TestWorld world;
        // Mutation can change the file names, so the loader answers to any name with a minimal
        // level.
        world.GetResources().SetTemplateLoader(
            [](const std::string& name) { return Template(name, [](SceneObject& root) { root.Add<LevelObject>(); }); });
        auto& manager = world.Make<LevelManager>();
        file.ApplyTo(manager);
        // The undamaged table has 5 levels, so the indices 5 to 7 go past its end.
        for (int level = 0; level < 8; ++level) manager.LoadLevel(level, 0, {}, true);
        ++played;
    }
    // Shows that enough tables got through for the loop above to mean something.
    EXPECT_GT(played, 20);
}

}  // namespace
