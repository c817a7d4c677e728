#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "support/CapturedLog.h"
#include "support/Damage.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// No test can cut the power, so this one holds the order that makes a power cut harmless.
TEST(Files, ADurableWriteFlushesTheContentBeforeTheRenameAndTheFolderAfter) {
    using enum Files::Operation;
    const TemporaryFolder folder;
    std::vector<Files::Operation> steps;
    Files::InjectFaults([&](Files::Operation step) {
        if (step == Write || step == Sync || step == Rename) steps.push_back(step);
        return steps.size() == 1 ? EINTR : 0;
    });
    Files::WriteDurably(folder.Path() / "new/folder/file", "content");
    Files::InjectFaults({});

    EXPECT_THAT(steps, testing::ElementsAre(Write, Write, Sync, Rename, Sync));
    EXPECT_EQ(Files::Read(folder.Path() / "new/folder/file"), "content");
}

TEST(Resources, AreFoundFromAnyWorkingDirectoryAndNamedWhenMissing) {
    const fs::path before = fs::current_path();
    fs::current_path("/");
    EXPECT_FALSE(Resources::Read("fonts/Quicksand-Bold.ttf").empty());
    fs::current_path(before);
    for (const char* path : {"fonts/none.ttf", "fonts", "/dev/zero"}) {
        EXPECT_THAT([&] { Resources::Read(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    }
}

TEST(Preferences, OnlyWhatWasSavedComesBack) {
    const TemporaryFolder folder;
    Preferences first(folder.Path());
    first.SetInt("lives", -3);
    first.SetString("time", "638000000000000000");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    first.Save();
    first.SetInt("unsaved", 1);

    const Preferences second(folder.Path());
    EXPECT_EQ(second.GetInt("lives"), -3);
    EXPECT_EQ(second.GetString("time"), "638000000000000000");
    EXPECT_EQ(second.GetInt("time", 7), 7);
    EXPECT_FALSE(second.HasKey("gone") || second.HasKey("unsaved"));
}

TEST(Preferences, TheDeviceIdLastsAndHasNothingToDoWithTheSeed) {
    std::vector<std::string> ids;
    for (int device = 0; device < 2; ++device) {
        TestWorld world({.seed = 5});
        ids.push_back(world.GetPreferences().DeviceId());
        EXPECT_EQ(Preferences(world.Setup().dataFolder).DeviceId(), ids.back());
        EXPECT_EQ(world.GetRandom().Bits(), Random(5).Bits());
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST(Preferences, AMutatedFileIsReadOrReportedAndCanBeSavedOver) {
    const TemporaryFolder folder;
    Random random(2);
    CapturedLog log;
    for (int round = 0; round < 200; ++round) {
        const std::string mutated = Mutated(R"({"deviceId": "c0ffee", "lives": 4, "time": "638000"})", random);
        PutFile(folder.Path() / "preferences.json", mutated);
        Preferences preferences(folder.Path());
        const int lives = preferences.GetInt("lives", 9);
        EXPECT_TRUE(log.Take("preferences.json") == 0 || lives == 9) << mutated;

        preferences.Save();
        EXPECT_EQ(Preferences(folder.Path()).GetInt("lives", 9), lives) << mutated;
        EXPECT_EQ(log.Take("preferences.json"), 0) << mutated;
    }
}

}  // namespace
